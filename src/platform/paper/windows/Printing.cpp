#include "platform/paper/windows/Printing.h"

#include "platform/values/Failure.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace duzo {

namespace {

double DotsPerTwip(const QPrinter& printer, QSize sheet)
{
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Inch).size() * kTwipsPerInch;
    const double shrink = std::min({1.0, paper.width() / sheet.width(), paper.height() / sheet.height()});
    return shrink * printer.resolution() / kTwipsPerInch;
}

void Require(bool printed)
{
    if (!printed)
        throw Failure("The document could not be printed.");
}

bool AskForPrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // Pages are picked by the print system; picked here too, they would be picked twice.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void PrintOnPaper(const Document& document, const QString& name, PrinterChoice choice)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    SetUpPrinter(printer, document);
    const bool isSettled = choice == PrinterChoice::Default && !QPrinterInfo::defaultPrinter().isNull();
    if (isSettled || AskForPrinter(printer))
        PrintPages(printer, document);
}

} // namespace

Seam<QPageSize::PageSizeId()> DefaultPrinterPaper([] {
    const QPageSize paper = QPrinterInfo::defaultPrinter().defaultPageSize();
    return paper.isValid() ? paper.id() : QPageSize::A4;
});

Seam<void(const Document&, const QString&, PrinterChoice)> PrintDocument(PrintOnPaper);

void SetUpPrinter(QPrinter& printer, const Document& document)
{
    printer.setPageSize(QPageSize(document.Paper()));
    printer.setPageOrientation(document.Orientation());
}

void PrintPages(QPrinter& printer, const Document& document)
{
    // The document has margins of its own.
    printer.setFullPage(true);
    QPainter painter;
    Require(painter.begin(&printer));
    const double scale = DotsPerTwip(printer, document.SheetSize());
    painter.scale(scale, scale);
    for (const Page& page : document.Pages()) {
        if (&page != &document.Pages().front())
            Require(printer.newPage());
        PaintPage(painter, page);
    }
    Require(painter.end());
}

} // namespace duzo
