#include "ImportTest.h"
#include "import/windows/frmConvK12RK1.h"
#include "platform/system/Folders.h"
#include "platform/system/Volumes.h"
#include "platform/widgets/FileLists.h"

namespace duzo::importing {
namespace {

using ConversionWindow = ProgramTest;
using CleanUp = ProgramTest;
using FirstRunWithOldData = FirstRunTest;

TEST_F(FirstRunWithOldData, OffersTheConversionAndGoesOnWithItsResult)
{
    OldBook old;
    old.Add("tblMyCompany (Company_Title, Company_Name, Default_GST_Percent)",
            "('Acres', 'Acres Pty Ltd', 15)");
    old.Add("tblCorp (corpid, ClientID)", "(1, 1)");
    old.Add("tblClients (Ident, Corp_Name, Family_Name)", "(1, 1, 'Ng')");

    const Window window = Launch().Click("cmdOK").Click("optKestrosOne").Click("cmdOK");
    window.Click("cmdStart");
    EXPECT_EQ(ReadMessage(), "Please select a Kestro's One database.");
    AnswerNextText("Green Acres");
    AnswerNext(No);
    const Window assistant = StartConversion(window);

    EXPECT_EQ(gGSTRate.PercentText(), "15");
    EXPECT_EQ(GetFieldValue("infPersonalDetails.Company_Name").Text(), "Green Acres");
    const Window details = assistant.Click("cmdClientDetails");
    EXPECT_EQ(details.Grid("grdClients").Text(0, "Surname"), "Ng");
    details.Click("cmdFinished");
    EXPECT_EQ(assistant.Click("cmdClientSchedules").Grid("grdClients").RowCount(), 1);
    Front().Click("cmdFinished");
    assistant.Click("cmdLater");
    EXPECT_FALSE(IsMenuEnabled("Functions", "Import data from somewhere"));

    EXPECT_EQ(Launch().Click("cmdOK").Name(), "frmFirstTime");
}

TEST_F(ConversionWindow, StartsInTheOlderProgramsFolderOrElseAtTheRootOfItsDrive)
{
    const auto openFolder = [] {
        return Do(frmConvK12RK1::DoYourStuff).Control<FolderList>("Folder").Path();
    };
    EXPECT_EQ(openFolder(), VolumeRootOf(OlderProgramFolder()));
    Front().Click("cmdCancel");
    const OldBook old;
    EXPECT_EQ(openFolder(), OlderProgramFolder());
}

TEST_F(ConversionWindow, ASourceThatCannotBeUsedChangesNothing)
{
    AddClient("Ng");
    OldBook lacking("lacking.mdb");
    lacking.Execute("DROP TABLE tblPayments");
    const QByteArray whole = ReadFile(OldBook().Path());
    const QDir folder = QFileInfo(lacking.Path()).dir();
    WriteFileSafely(folder.filePath("empty.mdb"), "");
    WriteFileSafely(folder.filePath("letter.mdb"), QByteArray(5000, 'x'));
    WriteFileSafely(folder.filePath("cut.mdb"), whole.left(whole.size() / 2));
    WriteFileSafely(folder.filePath("jet.mdb"),
                    QByteArray("\0\1\0\0Standard Jet DB\0\1", 21).leftJustified(8192, 0));
    const QByteArray before = ReadFile(gDatabasePath);

    const Window window = Do(frmConvK12RK1::DoYourStuff);
    for (const char* name : {"lacking.mdb", "empty.mdb", "letter.mdb", "cut.mdb", "jet.mdb"}) {
        StartConversion(window, name);
        EXPECT_THAT(ReadMessage(), Says("Nothing has been changed.")) << name;
    }
    EXPECT_TRUE(window.IsEnabled("cmdStart"));
    EXPECT_TRUE(ReadFile(gDatabasePath) == before);
}

TEST_F(ConversionWindow, ReplacesNothingWithoutABackupThatCanBeRestored)
{
    AddDoneJob(AddClient("Ng"), "2025-03-04", 55_dollars);
    const OldBook old;
    const QString inTheWay = gDatabaseFolder + "/Archive";
    WriteFileSafely(inTheWay, "not a folder");
    const Window window = StartConversion(Do(frmConvK12RK1::DoYourStuff));
    EXPECT_THAT(ReadError(), Says("Archive"));
    EXPECT_EQ(CountRows("Diary"), 1);

    RemoveFile(inTheWay);
    AnswerNext(No);
    StartConversion(window);
    EXPECT_EQ(CountRows("Diary"), 0);

    const Window restore = Menu("Functions", "Backup", "Restore backup");
    restore.Grid("lstBackups").Select(0).Click("cmdRestore");
    EXPECT_THAT(ReadMessage(), Says("Backup restored!"));
    Launch();
    EXPECT_THAT(Rows("SELECT Display_Name, Total_Price FROM Diary JOIN Clients USING (Client_ID)"),
                ElementsAre("Ng|550000"));
}

TEST_F(ConversionWindow, CannotBeStartedOrClosedWhileItRunsAndASecondRunStartsAfresh)
{
    OldBook old;
    old.Add("tblMyCompany (Company_Title, Company_Name)", "('Acres', 'Acres Pty Ltd')");
    old.Add("tblCorp (corpid, ClientID)", "(1, 1)");
    old.Add("tblClients (Ident, Corp_Name)", "(1, 1)");
    old.Add("tblDuzo (Code, Client_Number, Job_Date)", "('J', 1, NULL), ('J', 1, 'soon')");
    const auto meanwhile = AskForText.Replace([](const TextQuestion&) {
        const Window running(Form::Front());
        running.Get().RequestClose();
        EXPECT_TRUE(running.IsOpen());
        EXPECT_FALSE(running.IsEnabled("cmdStart") || running.IsEnabled("cmdCancel"));
        return std::nullopt;
    });

    for (const Answer exit : {No, Yes}) {
        AnswerNext(exit);
        StartConversion(Do(frmConvK12RK1::DoYourStuff));
        EXPECT_THAT(ReadError(), Says("\"soon\" is not a date"));
        EXPECT_EQ(CountRows("Diary JOIN Clients USING (Client_ID)"), 1);
        EXPECT_EQ(HasEnded(), exit == Yes);
    }
    EXPECT_TRUE(GetFieldValue("infPersonalDetails.Company_Name").IsNull());
}

TEST_F(CleanUp, AnEditWritesOnlyItsOwnCellOfItsOwnClient)
{
    const ClientID ng = AddClient("Ng", {{"Surname", "Ng"}, {"Fax", "1"}, {"Status", "Dormant"}});
    AddClient("Adams", {{"Surname", "Adams"}});
    const Window window = Menu("Functions", "Data editing", "Fix client details");
    const WindowGrid grid = window.Grid("grdClients");
    EXPECT_EQ(grid.Text(1, "Status"), "Dormant");

    ExecuteSQL("UPDATE Clients SET Suburb = 'Kew' WHERE Client_ID = ?", ng);
    grid.SortBy("Surname");
    grid.SortBy("Surname");
    grid.Edit(0, "Surname", "O'Neil");
    grid.Edit(0, "Fax", "");
    grid.Edit(1, "Status", "Bad debtor");
    grid.Click(0, "Map").Control<QLineEdit>("grdClientsEditor").setText("7");
    window.Click("cmdFinished");

    EXPECT_FALSE(window.IsOpen());
    EXPECT_THAT(Rows("SELECT Display_Name, Surname, Suburb, Fax, Map, Status FROM Clients"),
                ElementsAre("Ng|O'Neil|Kew|-|7|Dormant", "Adams|Adams|-|-|-|Bad debtor"));
}

TEST_F(CleanUp, SchedulesOfActiveClientsTakeDatesAndNumbersOnly)
{
    for (const char* status : {"Active", "Cancelled"})
        InsertRow("Client_Services",
                  {{"Client_ID", AddClient("Ng", {{"Status", status}})}, {"Frequency", 7}});
    const Window window = Menu("Functions", "Data editing", "Schedule clients");
    const WindowGrid grid = window.Grid("grdClients");
    ASSERT_EQ(grid.RowCount(), 1);

    grid.Edit(0, "Next visit", "4/3/2025");
    grid.Edit(0, "Frequency", "0");
    grid.Edit(0, "Next visit", "31/2/2025");
    grid.Edit(0, "Next visit", "");
    grid.Edit(0, "Frequency", "");
    grid.Click(0, "Frequency").Control<QLineEdit>("grdClientsEditor").setText("often");
    window.CloseBox();

    EXPECT_FALSE(window.IsOpen());
    EXPECT_THAT(Rows("SELECT Next_Visit, Frequency FROM Client_Services"),
                ElementsAre("2025-03-04 00:00:00|0", "-|7"));
    EXPECT_EQ(CountRows("Diary"), 0);
}

TEST_F(CleanUp, OpeningAgainShowsTheDatabaseAsItIsNowAndBlanksAreKept)
{
    const ClientID ng = AddClient("Ng", {{"Surname", "Ng"}});
    InsertRow("Client_Services", {{"Client_ID", ng}, {"Frequency", 7}});
    const WindowGrid details = Menu("Functions", "Data editing", "Fix client details").Grid("grdClients");
    const WindowGrid schedules = Menu("Functions", "Data editing", "Schedule clients").Grid("grdClients");

    details.Edit(0, "Surname", "  ");
    details.Click(0, "Street").Control<QLineEdit>("grdClientsEditor").setText("1\t2");
    details.Edit(0, "Suburb", "Kew");
    ExecuteSQL("UPDATE Clients SET Phone_1 = '555'");
    ExecuteSQL("UPDATE Client_Services SET Frequency = 14");
    Menu("Functions", "Data editing", "Fix client details");
    Menu("Functions", "Data editing", "Schedule clients");

    EXPECT_EQ(details.Text(0, "Phone 1"), "555");
    EXPECT_EQ(schedules.Text(0, "Frequency"), "14");
    EXPECT_THAT(Rows("SELECT '[' || Surname || ']', Street FROM Clients"), ElementsAre("[  ]|1 2"));
}

} // namespace
} // namespace duzo::importing
