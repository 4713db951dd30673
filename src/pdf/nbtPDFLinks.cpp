#include "pdf/nbtPDF.h"

#include "pdf/Strings.h"

#include <cmath>

namespace duzo::pdf {

void nbtPDF::PDFLink(double x, double y, const QString& text, const QString& address)
{
    WriteLink({x, y}, text, LabelSize(ToWindows1252(text)), address.isEmpty() ? text : address);
}

void nbtPDF::AddShapeLink(const QString& address, QPointF position, QByteArrayView label)
{
    if (!address.isEmpty())
        WriteLink(position, {}, LabelSize(label), address);
}

QSizeF nbtPDF::LabelSize(QByteArrayView label)
{
    RequireFontSize();
    return QSizeF(std::floor(WidthOf(label)), mFontSize);
}

void nbtPDF::WriteLink(QPointF position, const QString& text, QSizeF size, const QString& address)
{
    Content().AppendLine("%DEBUT_LINK/%");
    mUnderline = true;
    PDFTextOut(text, position.x(), position.y());
    AddLinkRecord(position, size, address);
    Content().AppendLine("%FIN_LINK/%");
}

void nbtPDF::AddLinkRecord(QPointF position, QSizeF size, const QString& address)
{
    const QPointF corner = ToPoints(position);
    CurrentDocument().AddLink({corner.x(), corner.y(), RoundToWhole(size.width()) * ScaleFactor(),
                               RoundToWhole(size.height()) * ScaleFactor(), address});
}

} // namespace duzo::pdf
