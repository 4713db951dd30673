#include "pdf/nbtPDF.h"

#include "pdf/Strings.h"
#include "platform/system/Paths.h"
#include "platform/values/Failure.h"

#include <cmath>

namespace duzo::pdf {

void nbtPDF::PDFSetFont(Font font, int size, int style)
{
    if (font < Font::Arial || font > Font::ZapfDingbats) {
        RefuseCode("Font name - ", "Font name set incorrectly : ", font, "Font set to Times New Roman.");
        font = Font::Times;
        style = Style::Plain;
    }
    mFontSize = RoundToWhole(size);
    mFace = Face{font, HasDigit(style, Style::Bold), HasDigit(style, Style::Italic)};
    mUnderline = mUnderline || HasDigit(style, Style::Underline);
}

double nbtPDF::PDFGetStringWidth(const QString& text, const QString& fontName, int fontSize)
{
    return (fontName.isEmpty() ? CurrentMetrics() : mFonts.Metrics(fontName))
        .Width(ToWindows1252(text), fontSize);
}

void nbtPDF::PDFTextOut(const QString& text, double x, double y)
{
    const QPointF position(x == 0 ? mPosition.x() : x, y == 0 ? mPosition.y() : y);
    const QByteArray bytes = ToWindows1252(text);
    RequireFontSize();
    const double width = WidthOf(bytes);

    Lines& page = Content();
    page.AppendLine("q ", mTextColor, " ");
    page.AppendLine("%DEBUT_TEXT/%");
    page.AppendLine("BT");
    AppendTextPosition(position);
    page.AppendLine("/F", FontNumber(), " ", double(mFontSize), " Tf");
    page.AppendLine(PdfString(bytes), " Tj");
    page.AppendLine("ET");
    if (mUnderline)
        UnderlineText(bytes, position);
    page.AppendLine("Q");
    page.AppendLine("%FIN_TEXT/%");

    mUnderline = false;
    mRotation = 0;
    mPosition = position + QPointF(width, mFontSize);
}

int nbtPDF::FontNumber()
{
    if (const auto position = mFonts.Nearest(mFace))
        return *position + 1;
    // Without its text the document is of no use to anybody.
    mDocument.reset();
    throw Failure(
        QString("The PDF file cannot be written: there is no metric file for the font Helvetica in %1.")
            .arg(ShownPath(mFonts.Folder())));
}

const FontMetrics& nbtPDF::CurrentMetrics()
{
    return mFonts.Metrics(mFonts.Names().at(FontNumber() - 1));
}

double nbtPDF::WidthOf(QByteArrayView text)
{
    return CurrentMetrics().Width(text, mFontSize);
}

void nbtPDF::RequireFontSize()
{
    if (mFontSize == 0)
        mFontSize = 10;
}

void nbtPDF::AppendTextPosition(QPointF position)
{
    if (mRotation == 0)
        return Content().AppendLine(ToPoints(position + QPointF(mMargins.left, 0)), " Td");
    const double radians = mRotation * 3.1416 / 180;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    for (const double coefficient : {cosine, sine, -sine, cosine})
        Content().Append(FormatPdfNumber(coefficient, 5), " ");
    Content().AppendLine(ToPoints(position), " Tm");
}

void nbtPDF::UnderlineText(QByteArrayView text, QPointF position)
{
    const double left = RoundToWhole((mMargins.left + position.x()) * ScaleFactor());
    const double rise = RoundToWhole(WidthOf("up")) / 1000.0 * mFontSize;
    UnderlineBar(text, {left, ToPoints(position).y() + rise - 2}, 0);
}

void nbtPDF::UnderlineBar(QByteArrayView text, QPointF start, double shortening)
{
    const auto blanks = double(text.count(' '));
    const double margins = mWordSpacing != 0 ? (blanks + 1) * mCellMargin : 0;
    const double width = WidthOf(text) + blanks * (WidthOf(" ") + mWordSpacing) - margins;
    Content().AppendLine(start, " ", width - shortening, " ", width * -2 / 1000, " re f");
}

} // namespace duzo::pdf
