#include "WriterTest.h"

#include "pdf/Strings.h"

namespace duzo::pdf {
namespace {

using PdfText = WriterTest;
using PdfFonts = WriterTest;

constexpr double kCentimetre = 72 / 2.54;

TEST_F(PdfText, IsFoundAtItsPositionShiftedByTheLeftMargin)
{
    pdf.PDFBeginDoc();
    pdf.PDFSetFont(Font::Arial, 8);
    pdf.PDFTextOut("a(b\\c))", 1, 2);
    pdf.PDFTextOut("Zoë’s€5中😀\r\n", 6, 10.5);
    TurnPage();
    pdf.PDFTextOut("Total", 16, 28);
    Finish();

    const std::tuple<const char*, int, double, double> expected[] = {
        {"a(b\\c))", 1, 2, 2}, {"Zoë’s€5??", 1, 7, 10.5}, {"Total", 2, 17, 28}};
    const auto words = WordsOfPdf(path);
    ASSERT_EQ(words.size(), std::size(expected));
    for (auto word = words.begin(); const auto& [text, page, x, y] : expected) {
        constexpr double descent = 0.207 * 8;
        EXPECT_EQ(word->text, text);
        EXPECT_EQ(word->page, page);
        EXPECT_NEAR(word->box.left(), x * kCentimetre, 0.01);
        EXPECT_NEAR(word->box.bottom() - descent, y * kCentimetre, 0.01);
        ++word;
    }
}

TEST_F(PdfText, RotationAndUnderliningHoldForOneTextAndZeroMeansOnwards)
{
    BeginInPoints();
    pdf.PDFSetLeftMargin(20);
    pdf.PDFSetRotation(90);
    pdf.PDFTextOut("AB", 100, 50);
    pdf.PDFSetFont(Font::Courier, 0, Style::Underline);
    pdf.PDFSetFont(Font::Arial, 0);
    pdf.PDFTextOut("A B");
    pdf.PDFTextOut("C", 5, 5);
    EXPECT_THAT(Finish(),
                HasSubstr("q 0 g |%DEBUT_TEXT/%|BT|0.00000 1.00000 -1.00000 0.00000 100.00 750.00 Tm|"
                          "/F5 10.00 Tf|(AB) Tj|ET|Q|%FIN_TEXT/%|"
                          "q 0 g |%DEBUT_TEXT/%|BT|133.34 740.00 Td|/F5 10.00 Tf|(A B) Tj|ET|"
                          "133.00 738.11 18.90 -0.04 re f|Q|%FIN_TEXT/%|"
                          "q 0 g |%DEBUT_TEXT/%|BT|25.00 795.00 Td|/F5 10.00 Tf|(C) Tj|ET|Q|"));
}

TEST_F(PdfFonts, EveryFaceMeasuresAsAReaderDrawsIt)
{
    QStringList texts;
    for (int first = '!'; first <= 0xFF; first += 32) {
        QString text;
        for (int code = first; code < first + 32 && code <= 0xFF; ++code) {
            const QChar character = FromWindows1252(static_cast<unsigned char>(code));
            if (character.isPrint() && !character.isSpace())
                text += character;
        }
        texts << text;
    }
    BeginInPoints();
    std::vector<double> widths;
    for (const Font font : {Font::Arial, Font::Courier, Font::Times, Font::Symbol, Font::ZapfDingbats}) {
        for (const int style : {Style::Plain, Style::Italic, Style::Bold, 21}) {
            pdf.PDFSetFont(font, 10, style);
            for (const QString& text : texts) {
                pdf.PDFTextOut(text, 10, 20);
                widths.push_back(pdf.PDFGetStringWidth(text, {}, 10));
                TurnPage();
            }
        }
    }
    Finish();

    std::vector<double> drawn(widths.size());
    for (const PdfWord& word : WordsOfPdf(path))
        drawn.at(word.page - 1) = std::max(drawn.at(word.page - 1), word.box.right() - 10);
    EXPECT_THAT(widths, testing::Pointwise(testing::DoubleNear(0.05), drawn));
}

TEST_F(PdfFonts, AFaceWithoutAFileGivesWayToThePlainOneAndThenToHelvetica)
{
    for (const char* name : {"Helvetica copy (é).afm", "Helvetica.AFM", "Times-Roman.afm", "notes.txt"})
        Saved(QString("fonts/") + name, "");
    pdf.PDFLoadAfm(Path("fonts"));
    pdf.PDFLoadAfm(Path()); // has none, so the list stays
    BeginInPoints();
    pdf.PDFSetFont(Font::Times, 10, Style::Bold);
    pdf.PDFTextOut("times", 10, 10);
    pdf.PDFSetFont(Font::Courier, 10);
    pdf.PDFCell("courier", 10, 20, 100, 10);
    EXPECT_THROW(pdf.PDFGetStringWidth("x", "Courier", 10), Failure);

    EXPECT_THAT(Finish(), AllOf(HasSubstr("/F3 10.00 Tf|(times)"), HasSubstr("/F1 10 Tf|"),
                                HasSubstr("/Name /F2|/BaseFont /Helvetica#20copy#20#28#C3#A9#29|"),
                                Not(HasSubstr("/F4"))));
}

TEST_F(PdfFonts, WithoutHelveticaTheFirstTextEndsTheDocumentWithoutAFile)
{
    nbtPDF bare;
    EXPECT_THROW(bare.PDFLoadAfm(Path("missing")), Failure);
    bare.PDFFileName(path);
    bare.PDFBeginDoc();
    bare.PDFSetFont(Font::Times, 10);
    EXPECT_THROW(bare.PDFTextOut("x", 1, 1), Failure);
    EXPECT_TRUE(NoFileIsLeft());
}

TEST(PdfMetrics, TheTableEndsAtTheFirstUnencodedCharacterOnly)
{
    const FontMetrics metrics("FontBBox 0 0 0 -1 ;\r\nStartCharMetrics 5\r\n"
                              "C 65 ; WX 600.9 ; N A ; B 0 0 0 -1 ;\r\n"
                              "C 64 ; WX 5 ;\r\n" // below the first code
                              "C 66 ; WX 70 ;\r\n"
                              "C -1 ; WX 3 ;\r\n"
                              "C 67 ; WX 1 ;\r\nEndCharMetrics\r\n");
    EXPECT_DOUBLE_EQ(metrics.Width("@ABC", 10), 6.7);
    for (const char* line :
         {"EndCharMetrics", "C 65", "C 256 ; WX 1 ;", "C 0 ; WX 1 ;", "C 65 ; WX 1e9 ;", "C nan ; WX 1 ;"})
        EXPECT_THROW(FontMetrics("StartCharMetrics\n" + QByteArray(line)), Failure) << line;
}

} // namespace
} // namespace duzo::pdf
