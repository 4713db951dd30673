#include "Bench.h"

#include "billing/modInvoiceLists.h"
#include "pdf/nbtPDF.h"
#include "platform/system/Folders.h"
#include "reports/documents/pdfInvoice.h"
#include "samplebook/Logo.h"
#include "support/sandbox/PdfReaders.h"

#include <QPainter>
#include <QPdfWriter>

namespace duzo::bench {
namespace {

using PdfBench = BookTest;

constexpr int kPages = 1000;
constexpr int kRows = 20;
constexpr double kRuleLength = 18.5;

/// Draws one page through text(string, x, y, bold) and rule(x, y), in centimetres.
void DrawInvoice(int number, const auto& text, const auto& rule)
{
    text(QString("Invoice No: %1").arg(number), 16, 2, true);
    rule(1, 2.5);
    for (int row = 0; row < kRows; ++row) {
        const double y = 3 + row * 0.5;
        text("12-Mar-2025", 3, y, false);
        text("Lawn mowing (front and back)", 5, y, false);
        text(QString("$%1.00").arg(40 + row), 12, y, false);
        text("$5.00", 14, y, false);
    }
    rule(2, 14);
    text("TOTAL AMOUNT PAYABLE : $990.00", 12, 15, true);
}

void WriteWithOurWriter(const QString& path)
{
    pdf::nbtPDF writer;
    writer.PDFLoadAfm(pdf::FontsFolder());
    writer.PDFFileName(path);
    writer.PDFBeginDoc();
    const auto text = [&](const QString& string, double x, double y, bool bold) {
        writer.PDFSetTextColor(0);
        writer.PDFSetFont(pdf::Font::Arial, 8, bold ? pdf::Style::Bold : pdf::Style::Plain);
        writer.PDFTextOut(string, x, y);
    };
    const auto rule = [&](double x, double y) { writer.PDFDrawLineHor(x, y, kRuleLength); };
    for (int page = 1; page <= kPages; ++page) {
        if (page > 1) {
            writer.PDFEndPage();
            writer.PDFNewPage();
        }
        DrawInvoice(page, text, rule);
    }
    writer.PDFEndDoc();
}

void WriteWithQPdfWriter(const QString& path)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    const double dots = writer.resolution() / 2.54;
    const QFont plainFont("Arial", 8), boldFont("Arial", 8, QFont::Bold);
    const auto text = [&](const QString& string, double x, double y, bool bold) {
        if (painter.font() != (bold ? boldFont : plainFont))
            painter.setFont(bold ? boldFont : plainFont);
        painter.drawText(QPointF(x, y) * dots, string);
    };
    const auto rule = [&](double x, double y) {
        painter.drawLine(QPointF(x, y) * dots, QPointF(x + kRuleLength, y) * dots);
    };
    for (int page = 1; page <= kPages; ++page) {
        if (page > 1)
            writer.newPage();
        DrawInvoice(page, text, rule);
    }
}

TEST_F(PdfBench, TheWriter)
{
    const Duration time = Median([&] { WriteWithOurWriter(Path("ours.pdf")); }, 3);
    const Duration yardstick = Median([&] { WriteWithQPdfWriter(Path("qt.pdf")); }, 3);
    ReportRatio("pdf: 1,000 pages of text, against QPdfWriter", time, yardstick, 1.0 / 3);
}

/// Each line as one text in one font, which is the least work that these pages could be.
void WriteLinesWithQPdfWriter(const QString& path, const std::vector<QStringList>& pages)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.setFont(QFont("Arial", 8));
    const int lineHeight = painter.fontMetrics().height();
    for (const QStringList& lines : pages) {
        if (&lines != &pages.front())
            writer.newPage();
        for (int y = 0; const QString& line : lines)
            painter.drawText(0, y += lineHeight, line);
    }
}

TEST_F(PdfBench, AThousandInvoiceDocuments)
{
    OpenLargeBook();
    samplebook::InstallLogo(ProgramFolder());
    billing::SetInvoicesToPrint(
        ExecuteSQL("SELECT Invoice_ID FROM Invoices ORDER BY Invoice_ID DESC LIMIT ?", kPages)
            .List<InvoiceID>());
    const Duration time = Median(
        [] {
            reports::PrintInvoicePDF({}, reports::LoadInvoiceRun(Prices::IncludeTax, Rendering::Pdf), "Bench",
                                     Delivery::Show);
        },
        3);

    std::vector<QStringList> pages;
    for (const QString& page :
         OutputOf("pdftotext", {"-raw", startedPrograms.back().last(), "-"}).split(u'\f', Qt::SkipEmptyParts))
        pages.push_back(page.split(u'\n'));
    ASSERT_GE(std::ssize(pages), kPages);
    const Duration yardstick = Median([&] { WriteLinesWithQPdfWriter(Path("qt.pdf"), pages); }, 3);
    ReportRatio("documents: 1,000 invoices as PDF, against QPdfWriter", time, yardstick, 1);
}

} // namespace
} // namespace duzo::bench
