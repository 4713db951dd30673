#include "platform/paper/windows/Printing.h"

#include "platform/paper/windows/PrinterPresence.h"
#include "platform/values/Failure.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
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

/// The dialog leaves "from ... to" to us, but also hands a typed list of pages to the print system, and they
/// must not be picked twice.
bool PrintSystemPicksPages(const QPrinter& printer)
{
    constexpr auto kCupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);
    return printer.printEngine()->property(kCupsOptions).toStringList().contains("page-ranges");
}

std::vector<const Page*> ChosenPages(const QPrinter& printer, const Document& document)
{
    const QPageRanges ranges = printer.pageRanges();
    const bool takesAll = ranges.isEmpty() || PrintSystemPicksPages(printer);
    std::vector<const Page*> chosen;
    for (int number = 1; number <= document.PageCount(); ++number) {
        if (takesAll || ranges.contains(number))
            chosen.push_back(&document.Pages()[number - 1]);
    }
    return chosen;
}

bool AskForPrinter(QPrinter& printer, int pageCount)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

void PrintOnPaper(const Document& document, const QString& name, PrinterChoice choice)
{
    RequirePrinter();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    SetUpPrinter(printer, document);
    const bool isSettled = choice == PrinterChoice::Default && !QPrinterInfo::defaultPrinter().isNull();
    if (isSettled || AskForPrinter(printer, document.PageCount()))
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
    const std::vector<const Page*> pages = ChosenPages(printer, document);
    for (const Page* page : pages) {
        if (page != pages.front())
            Require(printer.newPage());
        PaintPage(painter, *page);
    }
    Require(painter.end());
}

} // namespace duzo
