#include "WriterTest.h"

namespace duzo::pdf {
namespace {

using PdfShapes = WriterTest;
using PdfLinks = WriterTest;

TEST_F(PdfShapes, RulesTakeTheLineSettingsAndPassTheirColourToFills)
{
    BeginInPoints();
    pdf.PDFSetLineStyle(LineStyle::Solid);
    pdf.PDFSetLineWidth(0.5);
    pdf.PDFDrawLineHor(10, 20, 100);
    pdf.PDFSetUnit(Unit::Millimetre);
    pdf.PDFSetLineStyle(LineStyle::DashDot);
    pdf.PDFSetUnit(Unit::Point);
    pdf.PDFSetLineColor("#0000FF");
    pdf.PDFDrawLine(30, 5, 10, 40);
    EXPECT_EQ(QPoint(pdf.PDFGetX(), pdf.PDFGetY()), QPoint(30, 40));
    EXPECT_EQ(pdf.PDFGetDrawColor(), "0 g");
    pdf.PDFDrawLineVer(1, 2, 3);
    EXPECT_EQ(pdf.PDFGetDrawColor(), "0.000 0.000 1.000 rg");

    EXPECT_THAT(Finish(),
                HasSubstr("%DEBUT_LNH/%|[] 0 d|10.00 780.00 m|110.00 780.00 l|0 G|0.50 w S|%FIN_LNH/%|"
                          "%DEBUT_LN/%|[22 19 5 19 ] 0 d|30.00 795.00 m|10.00 760.00 l|"
                          "0.000 0.000 1.000 RG|0.50 w S|%FIN_LN/%|"
                          "%DEBUT_LNV/%|[22 19 5 19 ] 0 d|1.00 798.00 m|1.00 795.00 l|"));
}

TEST_F(PdfShapes, ClosedOnesArePaintedByTheDrawMode)
{
    BeginInPoints();
    pdf.PDFSetLineWidth(2);
    pdf.PDFDrawEllipse(100, 100, 40);
    EXPECT_EQ(pdf.PDFGetTextColor(), "1.000 1.000 1.000 rg");
    pdf.PDFSetDrawMode(DrawMode::Filled);
    pdf.PDFDrawPolygon({0, 0, 10, 0, 5, 5});
    pdf.PDFSetDrawMode(DrawMode::FilledAndOutlined);
    pdf.PDFDrawRectangle(10, 20, 30, 40);

    EXPECT_THAT(
        Finish(),
        HasSubstr("stream|0 G||100.00 680.00 m|100.00 691.00 109.00 700.00 120.00 700.00 c|"
                  "131.00 700.00 140.00 691.00 140.00 680.00 c|140.00 669.00 131.00 660.00 120.00 660.00 c|"
                  "109.00 660.00 100.00 669.00 100.00 680.00 c|2.00 w s|"
                  "0 g|%DEBUT_POLY/%||0.00 800.00 m|10.00 800.00 l|5.00 795.00 l|0.00 800.00 l|2.00 w h f|"
                  "%FIN_POLY/%|"
                  "%DEBUT_RECT/%|0 g|0 G||10.00 780.00 30.00 -40.00 re B|2.00 w S|%FIN_RECT/%|endstream"));
}

TEST_F(PdfLinks, EachKindHasItsAreaOnItsOwnPage)
{
    BeginInPoints();
    pdf.PDFSetFont(Font::Courier, 10); // 6 points a character
    pdf.PDFLink(100, 50, "Home");
    pdf.PDFLink(1, 1, "");
    TurnPage();
    TurnPage();
    pdf.PDFLink(100, 50, "Home", "text(\\");
    pdf.PDFDrawRectangle(10, 20, 80.6, 41, "rectangle");
    pdf.PDFDrawEllipse(100, 100, 40, 20, "ellipse");
    pdf.PDFCell("abc", 13, 200, 100, 20, "cell");
    pdf.PDFImage(Saved("logo.jpg", Jpeg(30, 20)), 50, 300, 40.9, 0, "picture");
    EXPECT_EQ(pdf.PDFGetTextColor(), "0.000 0.000 1.000 rg");

    const auto link = [](const std::string& area, const std::string& address) {
        return "<</Type /Annot /Subtype /Link /Rect [" + area + "] /Border [0 0 0] " +
               (address.empty() ? "" : "/A <</S /URI /URI (" + address + ")>>") + ">>|";
    };
    EXPECT_THAT(Finish(),
                AllOf(HasSubstr("/Annots [" + link("100 750 124 740", "Home") + link("1 799 1 789", "") +
                                "]|/Contents 2 "),
                      HasSubstr(" 0 R|/Contents 4 "),
                      HasSubstr("/Annots [" + link("100 750 124 740", "text\\(\\\\") +
                                link("15 760 96 750", "rectangle") + link("80 696 104 686", "ellipse") +
                                link("16 595 34 585", "cell") + link("10 600 28 590", "cell") +
                                link("50 500 90 473", "picture") + "]|/Contents 6 ")));
}

TEST_F(PdfLinks, EndAtAThousandOnAPageAndAtTheThousandthPage)
{
    BeginInPoints();
    for (int link = 1; link <= 1000; ++link)
        pdf.PDFLink(1, 1, "a");
    EXPECT_THROW(pdf.PDFLink(1, 1, "a"), Failure);
    while (pdf.PDFPageNumber() < 1000)
        TurnPage();
    pdf.PDFLink(1, 1, "a");
    TurnPage();
    EXPECT_THROW(pdf.PDFLink(1, 1, "a"), Failure);
}

} // namespace
} // namespace duzo::pdf
