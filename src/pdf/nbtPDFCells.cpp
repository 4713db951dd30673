#include "pdf/nbtPDF.h"

#include "pdf/LineBreaking.h"
#include "pdf/Strings.h"
#include "platform/values/Failure.h"

#include <algorithm>

namespace duzo::pdf {

void nbtPDF::PDFSetAlignement(Alignment alignment)
{
    if (alignment < Alignment::Centre || alignment > Alignment::Justified) {
        RefuseCode("Alignment - ", "Invalid alignment set. : ", alignment, "Using left alignment.");
        alignment = Alignment::Left;
    }
    mAlignment = alignment;
}

QString nbtPDF::PDFGetAlignement() const
{
    if (mAlignment == Alignment::Centre)
        return "Center";
    return mAlignment == Alignment::Right ? "Right" : "Left";
}

void nbtPDF::PDFSetBorder(int border)
{
    const auto has = [border](int side) { return border == Border::Frame || HasDigit(border, side); };
    mBorder = {has(Border::Left), has(Border::Top), has(Border::Right), has(Border::Bottom)};
}

void nbtPDF::PDFCell(const QString& text, double x, double y, double w, double h, const QString& URLLink)
{
    if (mFontSize == 0)
        throw Failure("A cell of a PDF file needs a font size.");
    const double widest = (w - 2 * mCellMargin) * 10 / mFontSize;
    const auto lines =
        BreakIntoLines(ToWindows1252(text), widest, [this](QByteArrayView part) { return WidthOf(part); });

    const Sides frame = mBorder;
    Content().AppendLine("%DEBUT_CELL/%");
    for (const BrokenLine& line : lines) {
        mBorder.top = frame.top && &line == &lines.front();
        mBorder.bottom = frame.bottom && &line == &lines.back();
        WriteCellLine(line.text, {line.endsInsideWord ? x : x - mCellMargin, y, w, h}, URLLink);
        y += h;
    }
    mUnderline = false;
    if (mAlignment == Alignment::Justified) {
        Content().AppendLine("0 Tw");
        mWordSpacing = 0;
    }
    Content().AppendLine("%FIN_CELL/%");
}

void nbtPDF::WriteCellLine(const QByteArray& text, const QRectF& box, const QString& URLLink)
{
    const int font = FontNumber();
    Lines& page = Content();
    page.AppendLine(mLineColor);
    page.AppendLine(mDrawColor);
    page.AppendLine(mLineWidth * ScaleFactor(), " w");
    const int dx = AlignCellText(text, box.width() * ScaleFactor());
    PaintCellBox(box);

    const QPointF middleLeft(box.left(), box.center().y());
    if (!URLLink.isEmpty()) {
        mUnderline = true;
        AddLinkRecord(middleLeft + QPointF(dx, -mFontSize / 2.0),
                      QSizeF(RoundToWhole(WidthOf(text)), mFontSize), URLLink);
    }

    const QPointF baseline = ToPoints(middleLeft) + QPointF(dx, -0.3 * mFontSize);
    page.AppendLine("q ", mTextColor, " ");
    if (mUnderline)
        UnderlineBar(text, baseline - QPointF(0, 3), mCellMargin);
    page.AppendLine("BT");
    page.AppendLine("/F", font, " ", mFontSize, " Tf");
    page.AppendLine(baseline, " Td");
    page.AppendLine(PdfString(text), " Tj");
    page.AppendLine("ET");
    page.AppendLine("Q");

    AddShapeLink(URLLink, box.topLeft(), text);
    mPosition = box.bottomRight();
}

int nbtPDF::AlignCellText(QByteArrayView text, double boxWidth)
{
    if (mAlignment == Alignment::Right)
        return RoundToWhole(boxWidth - mCellMargin - RoundToWhole(WidthOf(text)));
    if (mAlignment == Alignment::Centre)
        return RoundToWhole((boxWidth - RoundToWhole(WidthOf(text))) / 2);
    if (mAlignment == Alignment::Justified) {
        const auto blanks = double(text.count(' '));
        mWordSpacing = (boxWidth - (blanks + 1) * mCellMargin - WidthOf(text)) / std::max(blanks, 1.0);
        Content().AppendLine(FormatPdfNumber(mWordSpacing * ScaleFactor(), 3), " Tw");
    }
    return 2 * mCellMargin;
}

void nbtPDF::PaintCellBox(const QRectF& box)
{
    if (!(mFill || mBorder.left || mBorder.top || mBorder.right || mBorder.bottom))
        return;
    Lines& page = Content();
    const auto side = [&](bool wanted, QPointF from, QPointF to, const char* ending) {
        if (wanted)
            page.Append(ToPoints(from), " m ", ToPoints(to), ending);
    };
    if (mFill)
        AppendBox(box, "f\r");
    side(mBorder.left, box.topLeft(), box.bottomLeft(), " l S\r");
    side(mBorder.top, box.topLeft(), box.topRight(), " l S \r");
    side(mBorder.right, box.topRight(), box.bottomRight(), " l S \r");
    side(mBorder.bottom, box.bottomLeft(), box.bottomRight(), " l S \r");
    page.AppendLine();
}

} // namespace duzo::pdf
