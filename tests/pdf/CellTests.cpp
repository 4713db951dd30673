#include "WriterTest.h"

#include "pdf/LineBreaking.h"

namespace duzo::pdf {
namespace {

using PdfCells = WriterTest;

TEST(PdfLineBreaking, BreaksAtBlanksLineBreaksAndInsideLongWords)
{
    const std::tuple<const char*, double, const char*> cases[] = {
        {"", 5, "|"},
        {"ab cd ef", 5, "ab cd|ef|"},
        {"abc defg", 5, "abc|defg|"},
        {"abcdefg h", 5, "abcde-|fg h|"},
        {"ab", -1, "a-|b-||"},
        {"a\r\n\r\nb\r\n", 5, "a||b|"},
        {"a\nb\n", 5, "a|b|"},
    };
    for (const auto& [text, widest, expected] : cases) {
        QByteArray lines;
        for (const BrokenLine& line : BreakIntoLines(text, widest, [](QByteArrayView) { return 1.4; }))
            lines += line.text + (line.endsInsideWord ? "-|" : "|");
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(PdfCells, AFrameGoesRoundAllTheLinesTogether)
{
    BeginInPoints();
    pdf.PDFSetLineWidth(1);
    pdf.PDFSetBorder(Border::Frame);
    pdf.PDFSetFill(true);
    pdf.PDFCell("Total (due)", 13, 20, 40, 12);
    EXPECT_EQ(pdf.PDFGetY(), 44);
    EXPECT_THAT(Finish(), HasSubstr("%DEBUT_CELL/%|0 G|0 g|1.00 w|10.00 780.00 40.00 -12.00 re f\r"
                                    "10.00 780.00 m 10.00 768.00 l S\r"
                                    "10.00 780.00 m 50.00 780.00 l S \r"
                                    "50.00 780.00 m 50.00 768.00 l S \r|"
                                    "q 0 g |BT|/F5 10 Tf|16.00 771.00 Td|(Total) Tj|ET|Q|"
                                    "0 G|0 g|1.00 w|10.00 768.00 40.00 -12.00 re f\r"
                                    "10.00 768.00 m 10.00 756.00 l S\r"
                                    "50.00 768.00 m 50.00 756.00 l S \r"
                                    "10.00 756.00 m 50.00 756.00 l S \r|"
                                    "q 0 g |BT|/F5 10 Tf|16.00 759.00 Td|(\\(due\\)) Tj|ET|Q|%FIN_CELL/%|"));
}

TEST_F(PdfCells, TextIsAlignedInItsBox)
{
    BeginInPoints();
    pdf.PDFSetFont(Font::Courier, 10); // 6 points a character
    for (const Alignment alignment :
         {Alignment::Left, Alignment::Centre, Alignment::Right, Alignment::Justified}) {
        pdf.PDFSetAlignement(alignment);
        pdf.PDFCell("ab cd", 103, 10, 100, 12);
        TurnPage();
    }
    EXPECT_THAT(Finish(),
                AllOf(HasSubstr("|64.000 Tw|"), HasSubstr("|0 Tw|%FIN_CELL/%|"), Not(HasSubstr(" l S"))));
    std::vector<int> starts;
    for (const PdfWord& word : WordsOfPdf(path))
        starts.push_back(qRound(word.box.left()));
    EXPECT_THAT(starts, ElementsAre(106, 124, 135, 153, 167, 185, 106, 188));
}

} // namespace
} // namespace duzo::pdf
