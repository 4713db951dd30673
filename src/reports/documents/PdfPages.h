#pragma once

#include "pdf/nbtPDF.h"

#include <QImage>
#include <QPageSize>
#include <QTemporaryFile>

namespace duzo::reports {

/// What a PDF document needs of the program round it. The functions may be left empty.
struct PdfSetting {
    QPageSize::PageSizeId printerPaper = QPageSize::A4;
    std::function<void(const pdf::Message&)> showMessage;
    /// Told of the complete file, and of the subject under which it is to be e-mailed.
    std::function<void(const QString& subject, const QString& path)> written;
};

struct PdfFile {
    QString name; ///< in "Report Doc"
    QString title;
    QString subject;
    bool announced = true; ///< by the message "PDF file generated."
};

struct PdfFont {
    int size = 8;
    int style = pdf::Style::Plain;
    int colour = 0; ///< with red in its lowest byte
    pdf::Font family = pdf::Font::Arial;
};

constexpr PdfFont Regular(int size = 8)
{
    return {size, pdf::Style::Plain};
}

constexpr PdfFont Bold(int size = 8)
{
    return {size, pdf::Style::Bold};
}

/// A text and where it starts.
struct PdfCell {
    double x;
    QString text;
};

/// A PDF file that is written from the top down, in centimetres. Nothing falls off a page: a text wraps
/// before the next cell or the right edge, and a line that would come within 1 cm of the foot starts a new
/// page. Unless Finish is reached, no file is left.
class PdfPages {
public:
    /// From one line of a list or an address to the next.
    static constexpr double kLineStep = 0.35;
    /// The first line of a page that goes on from the one before.
    static constexpr double kContinuedTop = 1.5;

    PdfPages(const PdfSetting& setting, const PdfFile& file);

    const QString& Path() const { return mPath; }
    double Position() const { return mPDFY; }
    /// The lowest position at which a line still stands on this page.
    double Foot() const;

    void MoveTo(double y) { mPDFY = y; }
    void AdvancePDFY(double delta);
    void StartNewPage();

    /// Moves down by `step`, and writes the cells, given from left to right, on that line.
    void AddRow(double step, const PdfFont& font, const std::vector<PdfCell>& cells);
    /// Writes each line of a text one step below the last. An empty text takes no room.
    void AddText(const PdfFont& font, const PdfCell& cell);
    /// How far AddText would move down.
    double HeightOf(const PdfFont& font, const PdfCell& cell);
    /// Moves down by `step`, and draws a rule from x.
    void AddLine(double step, double x);
    /// At the position, with a pixel as a point, or smaller to fit the room. The position stays.
    void DrawPicture(const QImage& image, double x, QSizeF room);

    /// Completes the file and opens it in the reader.
    void Finish() { mPDF.PDFEndDoc(); }

private:
    void SetFont(const PdfFont& font);
    QStringList Wrap(const PdfCell& cell, double right, int size);
    void StayOnThePage();
    QString JpegOf(const QImage& image, QSizeF size);

    QString mPath;
    pdf::nbtPDF mPDF;
    double mPDFY;
    QTemporaryFile mJpeg;
    qint64 mPictureInJpeg = 0;
};

} // namespace duzo::reports
