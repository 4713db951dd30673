#include "pdf/Jpeg.h"

#include "platform/system/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace duzo::pdf {
namespace {

constexpr qsizetype kSmallestFile = 250;

// Markers
constexpr int kStartOfImage = 0xFFD8;
constexpr int kEndOfImage = 0xFFD9;
constexpr int kFillBytes = 0xFFFF;
constexpr int kApplicationHeader = 0xFFE0;
constexpr int kHuffmanTable = 0xFFC4;

// Offsets from a segment's marker
constexpr int kLengthAt = 2;
constexpr int kHeightAt = 5;
constexpr int kWidthAt = 7;
constexpr int kComponentsAt = 9;
constexpr int kDensityUnitAt = 11;

bool IsFrameHeader(int marker)
{
    return marker >= 0xFFC0 && marker <= 0xFFC7 && marker != kHuffmanTable;
}

int ReadByte(const QByteArray& data, qsizetype position)
{
    return static_cast<unsigned char>(data.at(position));
}

/// Big-endian; 0 beyond the end of the data.
int ReadWord(const QByteArray& data, qsizetype position)
{
    return position + 1 < data.size() ? 256 * ReadByte(data, position) + ReadByte(data, position + 1) : 0;
}

QByteArray ColorSpaceOf(int components)
{
    switch (components) {
    case 1:
        return "DeviceGray";
    case 3:
        return "DeviceRGB";
    case 4:
        return "DeviceCMYK";
    default:
        return {};
    }
}

ImageRefusal BadName(const QString& text)
{
    return {"Image File - ", text};
}

ImageRefusal BadContents(const QString& text)
{
    return {"File Image - ", text};
}

ImageRefusal NotAJpeg()
{
    return BadContents("File Image is non JPEG\r\nCannot add image to PDF file.");
}

ImageRefusal BadDensityUnit(int unit)
{
    return BadContents("Invalid image resolution" + QString::number(unit) +
                       "Valid resolution is: 0, 1, 2.\r\nCannot add image to PDF file.");
}

JpegReading WalkSegments(const QByteArray& data)
{
    ImageRecord image;
    for (qsizetype segment = 2; segment < data.size() - 2;
         segment += 2 + ReadWord(data, segment + kLengthAt)) {
        while (ReadWord(data, segment) == kFillBytes)
            ++segment;
        const int marker = ReadWord(data, segment);
        if (marker == kApplicationHeader) {
            if (segment + kDensityUnitAt >= data.size())
                return NotAJpeg();
            if (const int unit = ReadByte(data, segment + kDensityUnitAt); unit > 2)
                return BadDensityUnit(unit);
        } else if (IsFrameHeader(marker)) {
            if (segment + kComponentsAt >= data.size())
                return NotAJpeg();
            image = {.width = ReadWord(data, segment + kWidthAt),
                     .height = ReadWord(data, segment + kHeightAt),
                     .colorSpace = ColorSpaceOf(ReadByte(data, segment + kComponentsAt)),
                     .data = data};
        }
    }
    if (image.width == 0 || image.height == 0 || image.colorSpace.isEmpty())
        return NotAJpeg();
    return image;
}

} // namespace

JpegReading ParseJpeg(const QByteArray& data)
{
    if (data.size() < kSmallestFile)
        return NotAJpeg();
    if (ReadWord(data, 0) != kStartOfImage || ReadWord(data, data.size() - 2) != kEndOfImage)
        return BadContents("Invalid JPEG marker\r\nCannot add iamge to PDF file.");
    return WalkSegments(data);
}

JpegReading ReadJpeg(const QString& fileName)
{
    if (!fileName.contains('.'))
        return BadName("File " + ShownPath(fileName) +
                       " does not have an extension\r\nInvalid filename specified.");
    if (!fileName.endsWith("jpg") && !fileName.endsWith("jpeg")) {
        return BadName("Image format not supported.\r\nOnly JPEG images are supported.\r\n"
                       "Impossible to include image in PDF file.");
    }
    QFile file(fileName);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return NotAJpeg();
    return ParseJpeg(file.readAll());
}

} // namespace duzo::pdf
