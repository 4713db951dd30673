#include "WriterTest.h"

namespace duzo::pdf {
namespace {

using PdfImages = WriterTest;

constexpr char kFrameHeader[] = "\xFF\xC0";

QByteArray WithByte(QByteArray bytes, qsizetype position, char value)
{
    bytes[position] = value;
    return bytes;
}

TEST_F(PdfImages, ArePlacedInProportionAndStoredUnchanged)
{
    const QByteArray logo = Jpeg(300, 150);
    QByteArray padded = Jpeg(20, 40, QImage::Format_Grayscale8);
    padded.insert(padded.indexOf(kFrameHeader), "\xFF\xFF\xFF");
    const QString logoFile = Saved("logo.jpg", logo), paddedFile = Saved("padded.jpeg", padded);

    pdf.PDFFormatPage(PageSize{600, 800});
    pdf.PDFBeginDoc();
    EXPECT_EQ(pdf.PDFImageWidth(paddedFile), 20);
    EXPECT_EQ(pdf.PDFImageHeight(paddedFile), 40);
    pdf.PDFImage(logoFile, 2.54, 2.54);
    TurnPage();
    pdf.PDFSetUnit(Unit::Point);
    pdf.PDFImage(logoFile, 10, 20, 0, 50);
    pdf.PDFImage(paddedFile, 10, 100, 60);

    EXPECT_THAT(Finish(), AllOf(HasSubstr("q|300.00 0 0 150.00 72.00 578.00 cm /ImgJPEG1 Do Q|"),
                                HasSubstr("q|100.00 0 0 50.00 10.00 730.00 cm /ImgJPEG2 Do Q|"),
                                HasSubstr("q|60.00 0 0 120.00 10.00 580.00 cm /ImgJPEG3 Do Q|")));
    EXPECT_THAT(OutputOf("pdfimages", {"-list", path}).simplified().toStdString(),
                AllOf(HasSubstr("1 0 image 300 150 rgb 3 8 jpeg"),
                      HasSubstr("2 1 image 300 150 rgb 3 8 jpeg"),
                      HasSubstr("2 2 image 20 40 gray 1 8 jpeg")));
    EXPECT_EQ(ReadFile(path).count(logo), 2);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(PdfImages, ARefusedFileIsToldAndNothingIsPlaced)
{
    const QByteArray good = Jpeg(30, 20);
    const qsizetype frame = good.indexOf(kFrameHeader);
    const QString notAJpeg =
        "File Image - nbtPDF 1.0|File Image is non JPEG\r\nCannot add image to PDF file.";
    const std::pair<QString, QString> cases[] = {
        {"logo",
         "Image File - nbtPDF 1.0|File logo does not have an extension\r\nInvalid filename specified."},
        {Saved("logo.JPG", good),
         "Image File - nbtPDF 1.0|Image format not supported.\r\nOnly JPEG images are "
         "supported.\r\nImpossible to include image in PDF file."},
        {Path("missing.jpg"), notAJpeg},
        {Saved("short.jpg", good.first(247) + "\xFF\xD9"), notAJpeg},
        {Saved("no frame.jpg", WithByte(good, frame + 1, '\xFE')), notAJpeg},
        {Saved("no height.jpg", WithByte(good, frame + 6, 0)), notAJpeg},
        {Saved("two components.jpg", WithByte(good, frame + 9, 2)), notAJpeg},
        {Saved("cut off.jpg", "\xFF\xD8" + QByteArray(300, '\xFF') + "\xC0\xFF\xD9"), notAJpeg},
        {Saved("trailer.jpg", good + 'x'),
         "File Image - nbtPDF 1.0|Invalid JPEG marker\r\nCannot add iamge to PDF file."},
        {Saved("unit.jpg", WithByte(good, 13, 3)),
         "File Image - nbtPDF 1.0|Invalid image resolution3Valid resolution is: "
         "0, 1, 2.\r\nCannot add image to PDF file."},
    };
    pdf.PDFBeginDoc();
    for (const auto& [file, message] : cases) {
        messages.clear();
        pdf.PDFImage(file, 1, 1);
        EXPECT_EQ(pdf.PDFImageWidth(file), 0);
        EXPECT_THAT(messages, ElementsAre(message, message)) << file.toStdString();
    }
    EXPECT_THAT(Finish(), Not(HasSubstr("ImgJPEG")));
}

} // namespace
} // namespace duzo::pdf
