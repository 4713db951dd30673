#include "core/InvoiceNumbers.h"
#include "platform/system/Files.h"
#include "platform/system/Settings.h"
#include "support/harness/Harness.h"

namespace duzo::setup {
namespace {

class Options : public ProgramTest {
protected:
    static Window Open() { return Menu("Setup", "Miscellaneous settings"); }
    static Window Save(const QString& box, const QString& text)
    {
        return Open().Type(box, text).Click("cmdCloseAndSave");
    }
};

TEST_F(Options, TheNumberShownIsTheNextOneIssued)
{
    EXPECT_EQ(Open().Text("txtInvoiceNumber"), "1");
    Front().Click("cmdCancel");
    Open().Click("cmdCloseAndSave");
    EXPECT_EQ(GetNextInvoiceNumber(), "1");

    Save("txtInvoiceNumber", "500");
    Save("txtInvoiceNumber", "");
    Save("txtInvoiceNumber", "0");
    EXPECT_EQ(GetNextInvoiceNumber(), "500");
}

TEST_F(Options, TheTaxRateIsExactAndNeverNegative)
{
    for (const auto& [stored, shown] : {std::pair{"0.07", "7"}, {"", "0"}}) {
        ExecuteSQL("UPDATE infOptions SET GST_Percentage = ?", stored);
        EXPECT_EQ(Open().Text("txtGSTPercentage"), shown);
        Front().CloseBox();
    }
    const Window options = Save("txtGSTPercentage", "-100");
    EXPECT_EQ(options.Focused(), "txtGSTPercentage");
    options.Type("txtGSTPercentage", "12.5").Click("cmdCloseAndSave");
    EXPECT_EQ(GetFieldValue("infOptions.GST_Percentage").Text(), "0.125");
    EXPECT_EQ(gGSTRate.PercentText(), "12.5");
}

TEST_F(Options, NothingIsWrittenWhileANumberIsMissing)
{
    ExecuteSQL("UPDATE infSystem SET Database_Version = NULL");
    ExecuteSQL("UPDATE infOptions SET Days_To_Advance_Schedule = NULL");
    const Window options = Save("txtGSTPercentage", "15");
    EXPECT_EQ(options.Text("txtAutoScheduleDays"), "0");
    EXPECT_EQ(ReadMessage(), "Please enter a valid numeric value.");
    EXPECT_EQ(options.Focused(), "txtDBVersion");

    options.Enter("txtAutoScheduleDays", "400");
    EXPECT_EQ(ReadMessage(), "Please enter a value between 1 to 365.");
    EXPECT_EQ(GetFieldValue("infOptions.GST_Percentage").Text(), "0.1");
    EXPECT_EQ(gGSTRate.PercentText(), "10");

    AnswerNext(Yes);
    options.Press(Qt::Key_Escape);
    EXPECT_FALSE(options.IsOpen()) << "A refused field must not keep the user from cancelling";
}

TEST_F(Options, OnlyAnEditOfTheDaysRebuildsTheSchedule)
{
    InsertRow("Client_Services", {{"Client_ID", AddClient("Ng")},
                                  {"Service_ID", AddService("Mowing")},
                                  {"Status", "Regular"},
                                  {"Frequency", 7},
                                  {"Next_Visit", Today()}});
    Save("txtAdobePath", "/opt/O'Reader");
    EXPECT_EQ(CountRows("Diary"), 0);
    EXPECT_EQ(gAdobePath, "/opt/O'Reader");

    Save("txtAutoScheduleDays", "30");
    EXPECT_EQ(CountRows("Diary"), 5);
    EXPECT_EQ(GetFieldValue("infSystem.Last_Schedule_Ending").Date(), Today().addDays(30));
}

TEST_F(Options, TheUsersSettingsOutliveTheRunButTheGroupsMailAccountIsNotStored)
{
    SaveSetting("Email", "SMTP Server", "own.example.com");
    gSMTPServer = "group.example.com";
    gSMTPPassword = "hunter2";
    const Window options = Open().Click("optVBSendMail").Click("optPDF").Click("chkUseButtonsInDiary");
    EXPECT_FALSE(options.IsShown("txtCCEmailAddress"));
    options.Click("cmdCloseAndSave");
    const QSettings stored = SettingsStore();
    for (const QString& key : stored.allKeys())
        EXPECT_FALSE(stored.value(key).toString().contains("hunter2")) << key.toStdString();
    EXPECT_EQ(GetSetting("Email", "SMTP Server"), "own.example.com");

    Launch();
    EXPECT_EQ(gEmailOption, "VBSENDMAIL");
    EXPECT_EQ(gInvoicePrintingFormat, "PDF");
    EXPECT_FALSE(gUseButtonsInDiary);
}

} // namespace
} // namespace duzo::setup
