#include "reports/documents/PdfPages.h"

#include "core/ProgramFiles.h"
#include "pdf/LineBreaking.h"
#include "pdf/Strings.h"
#include "platform/paper/Typeface.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/values/Failure.h"
#include "platform/values/Text.h"
#include "webservice/KWS.h"

#include <QDir>
#include <cmath>

namespace duzo::reports {

namespace {

constexpr double kPointsPerCentimetre = 72 / 2.54;
constexpr double kTop = 0.5;
constexpr double kBottomMargin = 1;
/// The writer moves every text right by its margin, so this is 1 cm from the edge of an A4 sheet.
constexpr double kRightEdge = 19;
constexpr double kGapBetweenCells = 0.15;
constexpr double kRuleLength = 18.5;

/// The documents are too wide for A5.
pdf::PageFormat FormatFor(QPageSize::PageSizeId printerPaper)
{
    switch (printerPaper) {
    case QPageSize::A3:
        return pdf::PageFormat::A3;
    case QPageSize::Letter:
        return pdf::PageFormat::Letter;
    case QPageSize::Legal:
        return pdf::PageFormat::Legal;
    default:
        return pdf::PageFormat::A4;
    }
}

pdf::Host HostFor(const PdfSetting& setting, const QString& subject, const QString& path)
{
    pdf::Host host{.showMessage = setting.showMessage,
                   .log = [](const QString& line) { gKWS->Log(line); },
                   .readerPath = [] { return gAdobePath; }};
    if (setting.written)
        host.fileWritten = std::bind_front(setting.written, subject, path);
    return host;
}

/// Large notes need more than the usual step.
double LineStepOf(const PdfFont& font)
{
    return PdfPages::kLineStep * std::max(1.0, font.size / 10.0);
}

QString TextOf(QByteArrayView windows1252)
{
    QString text;
    for (const char code : windows1252)
        text += pdf::FromWindows1252(static_cast<unsigned char>(code));
    return text;
}

} // namespace

PdfPages::PdfPages(const PdfSetting& setting, const PdfFile& file)
    : mPath(ReportDocFolder() + '/' + LegalFileName(file.name)), mPDF(HostFor(setting, file.subject, mPath)),
      mPDFY(kTop), mJpeg(QDir::temp().filePath("duzo-XXXXXX.jpg"))
{
    EnsureFolder(ReportDocFolder());
    mPDF.PDFTitle(file.title);
    mPDF.PDFUseThumbs(true);
    mPDF.PDFLoadAfm(pdf::FontsFolder());
    mPDF.PDFView(file.announced);
    mPDF.PDFFileName(mPath);
    mPDF.PDFSetZoomMode(pdf::Zoom::RealSize);
    mPDF.PDFFormatPage(FormatFor(setting.printerPaper));
    mPDF.PDFSetLineStyle(pdf::LineStyle::Solid);
    mPDF.PDFSetLineWidth(0.01);
    mPDF.PDFBeginDoc();
}

double PdfPages::Foot() const
{
    return mPDF.PDFGetPageHeight() / kPointsPerCentimetre - kBottomMargin;
}

void PdfPages::AdvancePDFY(double delta)
{
    // Rounded, so that many small steps add up to exactly what they should.
    mPDFY = std::round((mPDFY + delta) * 1000) / 1000;
}

void PdfPages::StartNewPage()
{
    mPDF.PDFEndPage();
    mPDF.PDFNewPage();
    mPDFY = kTop;
}

void PdfPages::AddRow(double step, const PdfFont& font, const std::vector<PdfCell>& cells)
{
    SetFont(font);
    std::vector<QStringList> columns;
    qsizetype lines = 1;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const double right = index + 1 < cells.size() ? cells[index + 1].x - kGapBetweenCells : kRightEdge;
        lines = std::max(lines, columns.emplace_back(Wrap(cells[index], right, font.size)).size());
    }
    for (qsizetype line = 0; line < lines; ++line) {
        AdvancePDFY(line == 0 ? step : LineStepOf(font));
        for (std::size_t index = 0; index < cells.size(); ++index) {
            const QString text = columns[index].value(line);
            if (text.isEmpty())
                continue;
            StayOnThePage();
            mPDF.PDFTextOut(text, cells[index].x, mPDFY);
        }
    }
}

void PdfPages::AddText(const PdfFont& font, const PdfCell& cell)
{
    if (!cell.text.isEmpty())
        AddRow(LineStepOf(font), font, {cell});
}

double PdfPages::HeightOf(const PdfFont& font, const PdfCell& cell)
{
    SetFont(font);
    return LineStepOf(font) * static_cast<double>(Wrap(cell, kRightEdge, font.size).size());
}

void PdfPages::AddLine(double step, double x)
{
    AdvancePDFY(step);
    StayOnThePage();
    mPDF.PDFDrawLineHor(x, mPDFY, kRuleLength);
}

void PdfPages::DrawPicture(const QImage& image, double x, QSizeF room)
{
    if (image.isNull())
        return;
    QSizeF size = QSizeF(image.size()) / kPointsPerCentimetre;
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room, Qt::KeepAspectRatio);
    mPDF.PDFImage(JpegOf(image, size), x, mPDFY, size.width(), size.height());
}

void PdfPages::SetFont(const PdfFont& font)
{
    mPDF.PDFSetTextColor(font.colour);
    mPDF.PDFSetFont(font.family, font.size, font.style);
}

QStringList PdfPages::Wrap(const PdfCell& cell, double right, int size)
{
    if (cell.text.isEmpty())
        return {};
    // Lines are broken by whole units of width, so they are measured in twips.
    const double room = (right - cell.x) * kPointsPerCentimetre * kTwipsPerPoint;
    const auto widthOf = [&](const QString& text) {
        return mPDF.PDFGetStringWidth(text, {}, size * kTwipsPerPoint);
    };
    const auto widthOfCodes = [&](QByteArrayView codes) { return widthOf(TextOf(codes)); };

    QStringList lines;
    for (const QString& line : PrintableLines(cell.text)) {
        if (widthOf(line) <= room) {
            lines << line;
            continue;
        }
        for (const auto& piece : pdf::BreakIntoLines(pdf::ToWindows1252(line), room, widthOfCodes))
            lines << TextOf(piece.text);
    }
    return lines;
}

void PdfPages::StayOnThePage()
{
    if (mPDFY <= Foot())
        return;
    StartNewPage();
    mPDFY = kContinuedTop;
}

/// The writer stores a picture's file anew for every page, and takes only plain JPEG files. So it is given
/// a copy with no more pixels than a printer can show.
QString PdfPages::JpegOf(const QImage& image, QSizeF size)
{
    if (mPictureInJpeg != image.cacheKey()) {
        constexpr double kPixelsPerCentimetre = 120;
        constexpr int kQuality = 92;
        const QSize pixels =
            (size * kPixelsPerCentimetre).toSize().boundedTo(image.size()).expandedTo({1, 1});
        const QImage copy = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!mJpeg.open() || !copy.save(mJpeg.fileName(), "JPEG", kQuality))
            throw Failure(QString("A picture could not be written to %1.").arg(ShownPath(QDir::tempPath())));
        mPictureInJpeg = image.cacheKey();
    }
    return mJpeg.fileName();
}

} // namespace duzo::reports
