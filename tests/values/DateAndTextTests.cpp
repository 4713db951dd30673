#include "platform/values/Formats.h"
#include "platform/values/Text.h"
#include "support/sandbox/Sandbox.h"

namespace duzo {
namespace {

using DatesAndTexts = SandboxTest;

TEST_F(DatesAndTexts, TheStoredFormRoundTripsAndRefusesNonsense)
{
    EXPECT_EQ(Moment("0999-10-05 02:30:09").StoredText(), "0999-10-05 02:30:09");
    EXPECT_EQ(Moment("2025-03-04T13:05:00+10:00").StoredText(), "2025-03-04 13:05:00");
    EXPECT_EQ(EndOfDay(QDate(12000, 1, 1)).StoredText(), "9999-12-31 23:59:59");
    for (const QString text :
         {"", "2025-02-30", "04/03/2025", "2025-03-04 25:00:00", "2025-03-04 1", "abcd-01-01"})
        EXPECT_TRUE(DateTime::FromStoredText(text).IsNull()) << text;
    EXPECT_EQ(MonthOf(Day("2024-02-10")), (DateRange{Day("2024-02-01"), Day("2024-02-29")}));
}

TEST_F(DatesAndTexts, DatesAreShownWithThreeLetterMonthsAndReadAsTyped)
{
    EXPECT_EQ(FormatDayAndDate(Day("2025-09-02")), "Tue 02-Sep-2025");
    EXPECT_EQ(FormatShortDate(Day("2025-07-01")), "01/07/2025");
    EXPECT_EQ(FormatDate(QDate()), "");
    for (const char* text : {"4/3/25", "04-Mar-2025", "Tue 04-Mar-2025", "4 march 2025", "2025-03-04"})
        EXPECT_EQ(ParseDate(text), Day("2025-03-04")) << text;
    for (const char* text : {"", "4/3", "31/2/2025", "4/3/202", "4-Mxx-2025"})
        EXPECT_FALSE(ParseDate(text).isValid()) << text;
}

TEST_F(DatesAndTexts, ACleanFileNameCannotLeaveItsFolder)
{
    EXPECT_EQ(CleanFileName("../O'Neil: 50%?\r\n<a|b>\\*"), "O'Neil 50-  ab");
}

TEST_F(DatesAndTexts, AFileNameIsMadeOneThatEverySystemTakes)
{
    const QString longest = QString("é").repeated(300) + ".pdf";
    const std::pair<QString, QString> cases[] = {
        {"Invoice - Ng.pdf", "Invoice - Ng.pdf"},
        {"CON", "CON_"},
        {"nul.pdf", "nul_.pdf"},
        {"Com1 .doc", "Com1 _.doc"},
        {"COM10.doc", "COM10.doc"},
        {"console.doc", "console.doc"},
        {"a:b", "a_b"},
        {"../\"O\"*?<>|\t.pdf", "..__O_______.pdf"},
        {"report. . .", "report"},
        {"...", "_"},
        {"", "_"},
        {longest, QString("é").repeated(125) + ".pdf"},
        {QString("😀").repeated(200), QString("😀").repeated(63)},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(LegalFileName(given), expected) << given;
}

TEST_F(DatesAndTexts, TrimmingAndLeadingNumbers)
{
    EXPECT_EQ(Trim("  a b\t "), "a b\t");
    EXPECT_EQ(LeadingNumber(" 0012A"), 12);
    EXPECT_EQ(LeadingNumber("A12"), 0);
    EXPECT_EQ(ParseWholeNumber("12abc"), std::nullopt);
}

} // namespace
} // namespace duzo
