#include "platform/paper/Rtf.h"
#include "support/documents/Documents.h"

#include <gtest/gtest.h>

namespace duzo {
namespace {

const Page::Text& Find(const Page& page, const QString& text)
{
    const auto found = std::ranges::find(page.texts, text, &Page::Text::text);
    if (found == page.texts.end())
        throw std::runtime_error("Not on the page: " + text.toStdString());
    return *found;
}

Twips RightEnd(const Page::Text& text)
{
    return text.start.x() + qRound(QFontMetricsF(text.font).horizontalAdvance(text.text));
}

void ExpectWithinMargins(const Document& document)
{
    const QRect printable = QRect({}, document.SheetSize()) - document.Margins();
    for (const Page& page : document.Pages())
        for (const Page::Text& text : page.texts)
            EXPECT_TRUE(printable.contains(text.start)) << qPrintable(text.text);
}

Document NumberedRows(int count)
{
    Document document;
    document.StartTable({LeftColumn(2_in), RightColumn(1_in)});
    document.SetHeaderRow({"Head"}).Bold();
    for (int row = 0; row < count; ++row)
        document.AddRow({QString("top %1\r\nfoot %1").arg(row), "$1.00"});
    document.EndTable();
    return document;
}

TEST(Document, IsOneEmptyPageOfA4UnlessThePrinterHoldsLetter)
{
    EXPECT_EQ(Document().PageCount(), 1);
    EXPECT_EQ(Document(QPageSize::Letter).SheetSize(), QSize(12240, 15840));
    EXPECT_EQ(Document(QPageSize::A5).SheetSize(), QSize(11906, 16838));
    EXPECT_EQ(PrintedPages(Document()).size(), 1);
}

TEST(Document, BreaksPagesBetweenRowsAndRepeatsTheHeader)
{
    const Document document = NumberedRows(100);

    ASSERT_EQ(document.PageCount(), 3);
    ExpectWithinMargins(document);
    int row = 0;
    for (const Page& page : document.Pages()) {
        QStringList expected{"Head"};
        for (; expected.size() < std::ssize(page.texts); ++row)
            expected << QString("top %1").arg(row) << QString("foot %1").arg(row) << "$1.00";
        EXPECT_EQ(TextsOn(page), expected);
    }
    EXPECT_EQ(row, 100);
}

TEST(Document, SplitsOnlyARowTallerThanAPageAndLosesNoLine)
{
    QStringList lines;
    for (int line = 0; line < 200; ++line)
        lines << QString::number(line);
    Document document;
    document.StartTable({LeftColumn(1_in), LeftColumn(1_in)});
    document.AddRow({"before"});
    document.AddRow({"label", lines.join("\r\n")});
    document.AddRow({"after"});
    document.EndTable();

    QStringList printed;
    for (const Page& page : document.Pages())
        printed << TextsOn(page);
    EXPECT_EQ(printed, (QStringList{"before", "label"} << lines << "after"));
    EXPECT_EQ(document.PageCount(), 3);
    ExpectWithinMargins(document);
}

TEST(Document, KeepsAHeadingWithItsFirstRowAndBreaksWhereTold)
{
    Document document;
    document.MoveTo(document.SheetSize().height() - Document::kDefaultMargin - 300);
    document.StartTable({LeftColumn(2_in)});
    document.AddRow({"heading"}).KeepWithNext();
    document.AddRow({"first"}).PageBreakAfter();
    document.AddRow({"second"});
    document.EndTable();

    ASSERT_EQ(document.PageCount(), 3);
    EXPECT_EQ(TextsOn(document.Pages()[1]), (QStringList{"heading", "first"}));
    EXPECT_EQ(TextsOn(document.Pages()[2]), QStringList{"second"});
}

TEST(Document, WrapsInsideTheCellAndKeepsBlanks)
{
    const QString word(40, u'W');
    Document document;
    document.StartTable({LeftColumn(1_in)});
    document.AddRow({"\r\n   indented\n\nsome short words to wrap " + word + "\r\n"});
    document.EndTable();

    const Page& page = document.Pages().front();
    EXPECT_EQ(TextsOn(page).join(""), "   indentedsome short words to wrap " + word);
    for (Page::Text text : page.texts) {
        text.text = text.text.trimmed();
        EXPECT_LE(RightEnd(text), Document::kDefaultMargin + 1_in);
    }
    const Twips lines = static_cast<int>(page.texts.size()) + 3;
    EXPECT_EQ((document.Position() - Document::kDefaultMargin) / Typeface({}).LineHeight(), lines);
}

TEST(Document, ASpanSkipsCoveredCellsAndIsClampedToTheTable)
{
    Document document;
    document.StartTable({LeftColumn(1_in), LeftColumn(1_in), RightColumn(1_in)});
    document.AddRow({"Total", "covered", "$5.00"}).Span(0, 2).Align(CellAlign::Right, 0);
    document.AddRow({"a|b", "wide"}).Span(1, 9).Align(CellAlign::Centre, 1);
    document.EndTable();

    const Page& page = document.Pages().front();
    const Twips left = Document::kDefaultMargin;
    EXPECT_EQ(TextsOn(page), (QStringList{"Total", "$5.00", "a|b", "wide"}));
    EXPECT_NEAR(RightEnd(Find(page, "Total")), left + 2_in - Table::kSidePadding, 2);
    EXPECT_NEAR(RightEnd(Find(page, "$5.00")), left + 3_in - Table::kSidePadding, 2);
    EXPECT_NEAR((Find(page, "wide").start.x() + RightEnd(Find(page, "wide"))) / 2, left + 2_in, 2);
}

TEST(Document, LaysATableOutWhenItEndsWithTheSettingsThenInForce)
{
    Document document;
    document.StartTable({LeftColumn(2_in)});
    document.AddRow({"cell"});
    document.AddParagraph("drawn meanwhile");
    document.SetFont({.points = 12});
    document.SetBorder(TableBorder::RuleBelow);
    document.SetRuleStyle(RuleStyle::Dashed);
    document.EndTable();

    const Page& page = document.Pages().front();
    EXPECT_LT(Find(page, "drawn meanwhile").start.y(), Find(page, "cell").start.y());
    EXPECT_EQ(Find(page, "cell").font.pixelSize(), 12 * kTwipsPerPoint);
    ASSERT_EQ(page.lines.size(), 1U);
    EXPECT_EQ(page.lines[0].line.y1(), document.Position());
    EXPECT_EQ(page.lines[0].style, RuleStyle::Dashed);
}

TEST(Document, KeepsTheRuleAboveOrBelowATableClearOfItsText)
{
    for (const TableBorder border : {TableBorder::RuleAbove, TableBorder::RuleBelow}) {
        Document document;
        document.SetBorder(border);
        document.StartTable({LeftColumn(2_in)});
        document.AddRow({"[first]"});
        document.AddRow({"[last]"});
        document.EndTable();

        const Page& page = document.Pages().front();
        const Typeface typeface(document.Font());
        const Twips top = Find(page, "[first]").start.y() - typeface.Ascent();
        const Twips bottom = Find(page, "[last]").start.y() - typeface.Ascent() + typeface.LineHeight();
        ASSERT_EQ(page.lines.size(), 1U);
        const Twips rule = page.lines[0].line.y1();
        EXPECT_GE(border == TableBorder::RuleAbove ? top - rule : rule - bottom, 2 * kTwipsPerPoint);
        EXPECT_EQ(document.Position(), border == TableBorder::RuleAbove ? bottom + 10 : rule);
    }
}

TEST(Document, APictureIsOnlyScaledDownAndDoesNotMoveThePosition)
{
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.setDotsPerMeterX(3937); // 100 to the inch
    logo.setDotsPerMeterY(3937);
    Document document;
    document.MoveTo(1);
    document.DrawPicture(logo, {900, 725, 3_in, 3_in});
    document.DrawPicture(logo, {900, 725, 1_in, 3_in});

    const auto& pictures = document.Pages().front().pictures;
    EXPECT_EQ(pictures[0].area, QRect(900, 725, 2_in, 1_in));
    EXPECT_EQ(pictures[1].area, QRect(900, 725, 1_in, 0.5_in));
    EXPECT_EQ(document.Position(), Document::kDefaultMargin);
}

TEST(Document, PaperAndExportedFileHoldWhatThePreviewShows)
{
    Document document = NumberedRows(60);
    document.DrawRule();
    document.StartNewPage();
    document.AddParagraph(QString::fromUtf8("C:\\par {Zoë} O'Neil & Søn"));

    ExpectSameOnPaperAndInFile(document, ToRtf(document));
}

TEST(Document, OnlyTheChosenPagesArePrinted)
{
    const Document document = NumberedRows(300);
    ASSERT_GT(document.PageCount(), 3);

    EXPECT_EQ(PrintedPages(document, QPageRanges::fromString("2-3")), PrintedPages(document).mid(1, 2));
}

TEST(Rtf, EscapesMarkupLineBreaksAndAllBeyondAscii)
{
    EXPECT_EQ(EscapeRtf(QString::fromUtf8("\\{é€}\r\n😀")).toStdString(),
              R"(\\\{\u233\'3f\u8364\'3f\}\line \u-10179\'3f\u-8704\'3f)");
}

} // namespace
} // namespace duzo
