#include "pdf/nbtPDF.h"

#include <cmath>

namespace duzo::pdf {
namespace {

constexpr RgbParts kBlue{0, 0, 255};

/// Fills in the sides that are given as 0.
QSizeF PlacedSize(const ImageRecord& image, double w, double h, double scaleFactor)
{
    if (w == 0 && h == 0)
        return QSizeF(image.width, image.height) / scaleFactor;
    return {w != 0 ? w : h * image.width / image.height, h != 0 ? h : w * image.height / image.width};
}

} // namespace

double nbtPDF::PDFImageWidth(const QString& pFileName) const
{
    const auto image = ReadImage(pFileName);
    return image ? image->width : 0;
}

double nbtPDF::PDFImageHeight(const QString& pFileName) const
{
    const auto image = ReadImage(pFileName);
    return image ? image->height : 0;
}

void nbtPDF::PDFImage(const QString& pFileName, double x, double y, double w, double h,
                      const QString& URLLink)
{
    const auto image = ReadImage(pFileName);
    if (!image)
        return;
    const QRectF box({x, y}, PlacedSize(*image, w, h, ScaleFactor()));
    const int number = CurrentDocument().AddImage(*image);
    Content().AppendLine("q");
    Content().AppendLine(box.width() * ScaleFactor(), " 0 0 ", box.height() * ScaleFactor(), " ",
                         ToPoints(box.bottomLeft()), " cm /ImgJPEG", number, " Do Q");
    if (!URLLink.isEmpty()) {
        PDFSetTextColor(kBlue);
        WriteLink(box.topLeft(), {}, {std::floor(box.width()), std::floor(box.height())}, URLLink);
    }
    mPosition = box.bottomRight();
}

std::optional<ImageRecord> nbtPDF::ReadImage(const QString& fileName) const
{
    const JpegReading reading = ReadJpeg(fileName);
    if (const auto* refusal = std::get_if<ImageRefusal>(&reading)) {
        Tell(Message::Kind::Refusal, refusal->topic, refusal->text);
        return std::nullopt;
    }
    return std::get<ImageRecord>(reading);
}

} // namespace duzo::pdf
