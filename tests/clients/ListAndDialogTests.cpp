#include "ClientWindowTest.h"
#include "clients/windows/frmMailMerge.h"
#include "platform/system/Folders.h"

namespace duzo::clients {
namespace {

using ClientList = ClientWindowTest;
using ClientDialogs = ClientWindowTest;

constexpr auto kName = "Display/Billing Name";

TEST_F(ClientList, ListsOneStatusOrAllButQuotesAndKeepsItsFilterWhileOpen)
{
    AddClient("adams", {{"Status", "ACTIVE"}});
    AddClient("Left", {{"Status", "Cancelled"}});
    AddClient("Quoted", {{"Status", "Quote only"}});
    AddClient("Unknown", {{"Status", std::nullopt}});
    const Window list = Menu("Clients", "Clients...");
    EXPECT_THAT(list.Grid("grdClients").Column(kName), ElementsAre("adams", "Ng"));

    list.Pick("cboStatus", "All");
    Menu("Clients", "Clients...");
    EXPECT_THAT(list.Grid("grdClients").Column(kName), ElementsAre("adams", "Left", "Ng"));
    EXPECT_EQ(list.Text("lblCount"), "List count = 3");

    list.Click("cmdClose");
    EXPECT_EQ(Menu("Clients", "Clients...").Text("cboStatus"), "Active");
}

TEST_F(ClientList, OpensAndDeletesTheChosenClientWhateverTheOrder)
{
    AddClient("Adams", {{"Suburb", "Kew"}});
    const Window list = Menu("Clients", "Clients...");
    const WindowGrid clients = list.Grid("grdClients");
    list.Click("cmdView");
    EXPECT_EQ(ReadMessage(), "Please select a client to view/edit.");

    clients.SortBy("Suburb");
    clients.Select(clients.Find(kName, "Ng"));
    const Window opened = list.Press(Qt::Key_Return);
    EXPECT_EQ(opened.Caption(), "Client: Ng");
    opened.Click("cmdClose");
    EXPECT_FALSE(IsOpen("frmClients"));

    AnswerNext(No);
    list.Click("cmdDelete");
    EXPECT_THAT(LastQuestion().toStdString(), HasSubstr("delete NG?\n\n There will be"));
    AnswerNext(Yes);
    list.Click("cmdDelete");
    EXPECT_THAT(clients.Column(kName), ElementsAre("Adams"));
    EXPECT_EQ(Stored("SELECT GROUP_CONCAT(Display_Name) FROM Clients").Text(), "Adams");
}

TEST_F(ClientDialogs, TheGenerationDateCountsOnlyAfterOK)
{
    std::optional<QDate> answer;
    const auto ask = [&] { return Do([&] { answer = Navigate().AskGenerationDate(); }); };

    ask().Click("cmdOK");
    EXPECT_EQ(answer, Today());
    ask().CloseBox();
    EXPECT_EQ(answer, std::nullopt);
    ask().EnterDate("dtpFrom", "2025-02-28").Click("cmdOK");
    EXPECT_EQ(answer, Day("2025-02-28"));
}

TEST_F(ClientDialogs, TheReportCriteriaAreKeptHoweverTheyWereLeft)
{
    const Window summary = Menu("Reports", "Duzo summary");
    EXPECT_EQ(summary.Text("txtTo"), "31/03/2025");
    summary.EnterDate("txtFrom", "2025-01-05");
    summary.CloseBox();
    EXPECT_EQ(Menu("Reports", "Duzo summary").Text("txtFrom"), "05/01/2025");
    summary.Click("cmdCancel");

    Menu("Reports", "Clients").Click("optCasual").CloseBox();
    const Window criteria = Menu("Reports", "Clients");
    EXPECT_TRUE(criteria.IsTicked("optCasual") && criteria.IsTicked("optBySuburb"));
}

TEST_F(ClientDialogs, TheMailMergeWritesNoFileAndStaysOpenUntilCancelled)
{
    const QStringList files = QDir(ProgramFolder()).entryList();
    const Window dialog = Do([] { frmMailMerge().ShowYourself(); });
    EXPECT_EQ(dialog.Control<FolderList>("Folder").Path(), ProgramFolder());

    dialog.Click("cmdOK");
    dialog.Click("cmdClose");

    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(QDir(ProgramFolder()).entryList(), files);
}

} // namespace
} // namespace duzo::clients
