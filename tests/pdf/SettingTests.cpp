#include "WriterTest.h"

#include <limits>

namespace duzo::pdf {
namespace {

using PdfSettings = WriterTest;

TEST(PdfNumbers, HaveAPointAndNoExponentAndRoundHalvesAwayFromZero)
{
    const std::tuple<double, int, const char*> cases[] = {
        {5, 2, "5.00"},       {0.5, 2, "0.50"},    {-12.345, 2, "-12.35"}, {1.005, 2, "1.01"},
        {1.00499, 2, "1.00"}, {9.999, 2, "10.00"}, {-0.001, 2, "0.00"},    {2e9, 2, "2000000000.00"},
        {5, 0, "5."},         {1e-5, 5, "0.00001"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(FormatPdfNumber(value, decimals), text);
    EXPECT_EQ(ShortestPdfNumber(595.28), "595.28");
    EXPECT_EQ(ShortestPdfNumber(1e6), "1000000");
    EXPECT_EQ(ShortestPdfNumber(1e-7), "0.0000001");
}

TEST_F(PdfSettings, RefusedValuesAreToldAndFallBack)
{
    BeginInPoints();
    pdf.PDFSetLayoutMode(Layout(4));
    pdf.PDFOrientation(Orientation(2));
    EXPECT_EQ(pdf.PDFGetPageWidth(), 600);
    pdf.PDFFormatPage(PageFormat(5));
    pdf.PDFFormatPage("A3");
    pdf.PDFSetUnit(Unit(7));
    pdf.PDFSetFont(Font(7), 11, Style::Bold);
    pdf.PDFSetLineStyle(LineStyle(-1));
    pdf.PDFSetDrawMode(DrawMode(5));
    pdf.PDFSetAlignement(Alignment(4));
    pdf.PDFSetTextColor("red");
    pdf.PDFSetLineColor("red");
    pdf.PDFSetDrawColor("red");

    EXPECT_THAT(
        messages,
        ElementsAre(
            "Layout Mode - nbtPDF 1.0|Layout incorrect : 4.\r\nLayout will be set to simple single page.",
            "Error in orientation - nbtPDF 1.0|Orientation set incorrectly: 2.\r\nOrientation set to "
            "portrait.",
            "Format Page - nbtPDF 1.0|Format page set incorrectly : 5.\r\nFormat page set to A4.",
            "Format Page - nbtPDF 1.0|Format page set incorrectly : A3.\r\nFormat page set to A4",
            "Error in measurement unit - nbtPDF 1.0|Incorrect Unit of Measure : 7.\r\nUsing centimeter ",
            "Font name - nbtPDF 1.0|Font name set incorrectly : 7.\r\nFont set to Times New Roman.",
            "Line Style - nbtPDF 1.0|Line style set incorrectly : -1.\r\nLine style set to solid.",
            "Object Rectangle - nbtPDF 1.0|Draw Mode set incorrectly : 5.\r\nDraw mode set to normal",
            "Alignment - nbtPDF 1.0|Invalid alignment set. : 4.\r\nUsing left alignment.",
            "Text Color nbtPDF 1.0|Invalid HTMl color setred.\r\nSet color to  black.",
            "Line Color - nbtPDF 1.0|Invalid line color set red.\r\nSetting line color to black.",
            "Draw Color - nbtPDF 1.0|Invalid Draw Color set red.\r\nUsing black."));
    EXPECT_EQ(pdf.PDFGetLayoutMode(), Layout::SinglePage);
    EXPECT_EQ(pdf.PDFGetUnit(), "cm");
    EXPECT_EQ(pdf.PDFGetPageWidth(), 595.28);
    EXPECT_EQ(pdf.PDFGetStringWidth("Wa", {}, 10), pdf.PDFGetStringWidth("Wa", "Times-Roman", 10));
    pdf.PDFDrawRectangle(1, 1, 1, 1);
    EXPECT_THAT(Finish(), HasSubstr("|0.000 0.000 0.000 RG|[] 0 d|28.35 813.54 28.35 -28.35 re s|"));
}

TEST_F(PdfSettings, MarginsAndTurnedPagesAreRoundedHalvesToEven)
{
    pdf.PDFSetMargins(2, 3);
    EXPECT_EQ(pdf.PDFGetRightMargin(), 2);
    EXPECT_EQ(pdf.PDFGetBottomMargin(), 3);
    pdf.PDFSetLeftMargin(2.5);
    pdf.PDFSetTopMargin(3.5);
    EXPECT_EQ(pdf.PDFGetLeftMargin(), 2);
    EXPECT_EQ(pdf.PDFGetTopMargin(), 4);
    pdf.PDFOrientation(Orientation::Landscape);
    EXPECT_EQ(pdf.PDFGetPageWidth(), 842);
    EXPECT_EQ(pdf.PDFGetPageHeight(), 595);
}

TEST_F(PdfSettings, ColoursComeAsNumbersTextsOrParts)
{
    const std::pair<Color, const char*> cases[] = {{0x0080FF, "1.000 0.502 0.000 RG"},
                                                   {"#ff8000", "1.000 0.502 0.000 RG"},
                                                   {"#AA00FF00", "0.000 1.000 0.000 RG"},
                                                   {RgbParts{0, 0, 510}, "0.000 0.000 2.000 RG"}};
    for (const auto& [color, expected] : cases) {
        pdf.PDFSetLineColor(color);
        EXPECT_EQ(pdf.PDFGetLineColor(), expected);
    }
    for (const Color& bad : std::initializer_list<Color>{-1, 0x1000000, "#FFF", "#12345", "#00GG00",
                                                         "#-00001", RgbParts{0, 32768, 0}})
        EXPECT_THROW(pdf.PDFSetTextColor(bad), Failure);
}

TEST_F(PdfSettings, ValuesOutOfRangeAreErrors)
{
    BeginInPoints();
    EXPECT_THROW(pdf.PDFSetLeftMargin(32768), Failure);
    EXPECT_THROW(pdf.PDFTextOut("x", std::numeric_limits<double>::quiet_NaN(), 1), Failure);
    EXPECT_THROW(pdf.PDFDrawLine(0, 0, 1e300, 1), Failure);
    EXPECT_THROW(pdf.PDFDrawPolygon({0, 0, 1}), Failure);
    EXPECT_THROW(pdf.PDFDrawPolygon({}), Failure);
    EXPECT_THROW(pdf.PDFTextOut(QString(QChar(0)), 1, 1), Failure);
    pdf.PDFSetFont(Font::Arial, 0);
    EXPECT_THROW(pdf.PDFCell("x", 1, 1, 100, 10), Failure);
    pdf.PDFPageHeight(40000);
    EXPECT_THROW(pdf.PDFOrientation(Orientation::Portrait), Failure);
}

TEST_F(PdfSettings, DirExistsWithOrWithoutAClosingSlash)
{
    EXPECT_TRUE(nbtPDF::DirExists(Path()));
    EXPECT_TRUE(nbtPDF::DirExists(Path() + '/'));
    EXPECT_FALSE(nbtPDF::DirExists(Path("missing")));
    EXPECT_FALSE(nbtPDF::DirExists(Saved("file", "x")));
}

} // namespace
} // namespace duzo::pdf
