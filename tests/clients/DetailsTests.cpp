#include "ClientWindowTest.h"
#include "clients/modClients.h"
#include "core/Names.h"

#include <QCoreApplication>

namespace duzo::clients {
namespace {

using ClientDetails = ClientWindowTest;

TEST_F(ClientDetails, AClientIsAddedFilledInAndFoundAgain)
{
    AddClient("Neighbour", {{"Suburb", "Box Hill"}, {"Post_Code", "3128"}});
    SaveBillingNameFormat(NameFormat::SurnameFirstname);

    const Window window = Menu("Clients", "Add client...");
    EXPECT_EQ(window.Caption(), "Client:  New Client");
    EXPECT_EQ(window.Focused(), "txtFirstname");
    window.Type("txtFirstname", "Ann");
    window.Type("txtSurname", "O'Lee");
    window.Type("txtStreet", "High St");
    window.Type("cmbSuburb", "bo");
    window.Type("txtPhone1", "1234567890123456789");
    window.Click("cmdUpdateBillingName");
    EXPECT_EQ(window.Text("txtSampleBillingAddress"), "O'Lee, Ann\n High St\nBox Hill 3128");
    window.Click("cmdSave");
    window.Click("cmdClose");

    EXPECT_EQ(Menu("Clients", "Clients...").Grid("grdClients").Rows().back(),
              "Active | O'Lee, Ann | O'Lee | Ann |  | High St | Box Hill | 3128 | 123456789012345;  |  | ");
    EXPECT_EQ(CountRows("Clients WHERE Billing_Client_ID = Client_ID AND Is_Billed_To"), 3);
}

TEST_F(ClientDetails, AWindowWithoutAClientMakesOneAtItsFirstSave)
{
    const Window window = OpenClient({});
    EXPECT_FALSE(window.IsEnabled("tabs"));
    window.Type("txtDisplayName", "Fresh");
    window.Click("cmdSave");
    window.Click("cmdSave");

    EXPECT_TRUE(window.IsEnabled("tabs"));
    EXPECT_EQ(CountRows("Clients WHERE Status = 'Active' AND Billing_Client_ID = Client_ID"), 2);
}

TEST_F(ClientDetails, SavingWithoutAnEditChangesNothing)
{
    const QString awkward = QString(" Zoë O'Brien & \"Sons\" <b>\u00a0名前\nsecond line ").repeated(1200);
    ColumnValues fields{
        {"InvoiceWithTelNo", true}, {"StatementWithPayments", true}, {"Statement_Type", "None"}};
    for (const char* column : {"Display_Name", "First_Name", "Surname", "Street_Number", "Street", "Suburb",
                               "Post_Code", "Map", "Phone_1", "Phone_2", "Fax", "Email", "Notes",
                               "Private_Notes", "Work_Cover_Number", "WorkCoverLabel"})
        fields.emplace_back(column, awkward);
    // Its payer is itself billed to another, and so is not on offer in the list.
    const auto full = AddSite("", AddSite("Agent", client), fields);
    AddDoneJob(client, "2025-02-03 09:30:00", 20_dollars);
    for (const ClientID owner : {client, full}) {
        InsertRow("Client_Services", {{"Client_ID", owner},
                                      {"Service_ID", 77},
                                      {"Employee_ID", 88},
                                      {"Status", "Cancelled"},
                                      {"Price", 5_dollars},
                                      {"Frequency", 400},
                                      {"Next_Visit", Moment("2025-01-01 08:00:00")},
                                      {"Notes", awkward},
                                      {"Other_Schedule_Client_Service_ID", 0}});
    }
    const auto clients = ContentsOf("Clients");
    const auto services = ContentsOf("Client_Services");

    for (const ClientID opened : {client, full}) {
        const Window window = OpenClient(opened);
        window.Click("cmdSave");
        window.Click("cmdClose");
    }

    EXPECT_TRUE(ContentsOf("Clients") == clients);
    EXPECT_TRUE(ContentsOf("Client_Services") == services);
}

TEST_F(ClientDetails, AStoredStatusOrInvoiceTypeIsChosenByItsLeadingLetters)
{
    const struct {
        const char *status, *statementType, *shownStatus, *shownType;
    } cases[] = {
        {"ACTIVE", "monthly", "Active", "Monthly"},
        {"Bxyz", "WITH", "Bad debtor", "With Job"},
        {"Bill", "Nonsense", "Billing address", "None"},
        {"Quote only", "", "", ""},
    };
    for (const auto& [status, statementType, shownStatus, shownType] : cases) {
        SCOPED_TRACE(status);
        ExecuteSQL("UPDATE Clients SET Status = ?, Statement_Type = ?", status, statementType);
        const Window window = OpenClient(client);
        EXPECT_EQ(window.Text("cmbStatus"), shownStatus);
        EXPECT_EQ(window.Text("cmbInvoiceType"), shownType);
        window.CloseBox();
    }
}

TEST_F(ClientDetails, ARefusedSaveKeepsWhatWasTypedAndWritesNothing)
{
    ExecuteSQL("UPDATE Clients SET Status = 'Quote only', Statement_Type = NULL");
    const Window window = OpenClient(client);
    const auto expectRefusal = [&](const char* message, const char* field) {
        window.Click("cmdSave");
        EXPECT_EQ(ReadMessage(), message);
        EXPECT_EQ(window.Focused(), field);
    };
    window.Type("txtStreet", "High St");
    window.Type("txtDisplayName", "  ");

    expectRefusal("Please select a client status.", "cmbStatus");
    window.Type("cmbStatus", "b");
    expectRefusal("Please enter the Billing name/Display name.", "txtDisplayName");
    window.Type("txtDisplayName", "Ng");
    expectRefusal("Please select the invoicing type.", "cmbInvoiceType");
    EXPECT_EQ(CountRows("Client_Services"), 0);

    window.Pick("cmbInvoiceType", "Monthly");
    window.Click("cmdSave");
    EXPECT_EQ(StoredOfClient("Status || '/' || Street || '/' || Statement_Type").Text(),
              "Bad debtor/High St/Monthly");
}

TEST_F(ClientDetails, ASaveThatFailsLeavesTheRecordAndTheEntriesAsTheyWere)
{
    const Window window = OpenClient(client);
    window.Type("txtStreet", "High St");
    {
        const auto refusal = RefuseStatement("UPDATE ON Client_Services");
        window.Click("cmdSave");
        EXPECT_THAT(ReadError().toStdString(), HasSubstr("Refused"));
        EXPECT_TRUE(StoredOfClient("Street").IsNull());
    }

    DeleteClient(client);
    window.Click("cmdSave");
    EXPECT_THAT(ReadMessage().toStdString(), HasSubstr("no longer exists"));
    EXPECT_EQ(window.Text("txtStreet"), "High St");
    EXPECT_EQ(CountRows("Client_Services"), 0);
}

TEST_F(ClientDetails, CloseAsksOnlyAfterAnEdit)
{
    AddDoneJob(client, "2025-02-03", 20_dollars);
    for (const Money price : {5_dollars, 6_dollars})
        InsertRow("Client_Services", {{"Client_ID", client}, {"Price", price}});
    const Window browsed = OpenClient(client);
    browsed.Pick("tabServices", 1);
    browsed.Grid("grdPastDuzo").Select(0);
    AnswerNext(Yes);
    browsed.Click("cmdDeletePastJob");
    browsed.Click("cmdReloadClientScreen");
    browsed.Click("cmdClose");
    EXPECT_FALSE(browsed.IsOpen());

    const Window edited = OpenClient(client);
    edited.Enter("txtPrice", "9");
    edited.Pick("tabServices", 1);
    AnswerNext(No);
    edited.Click("cmdClose");
    EXPECT_EQ(LastQuestion(), "Close without saving changes?");
    EXPECT_TRUE(edited.IsOpen());
    edited.CloseBox();
    EXPECT_FALSE(edited.IsOpen());
}

TEST_F(ClientDetails, EveryTabIsInViewOnASmallScreenWithRoomToSpare)
{
    const Window window = OpenClient(client);
    const QTabBar* strip = window.Control<Tabs>("tabs").tabBar();
    // 1024 x 640 is the screen of 1280 x 800 as Windows has it at 125 %.
    for (const auto& [width, height] : {std::pair{1280, 800}, {1150, 800}, {1024, 640}}) {
        Do([&] { window.Get().window()->resize(width, height); });
        QCoreApplication::processEvents();
        ASSERT_EQ(window.Get().window()->size(), QSize(width, height));
        EXPECT_LT(strip->tabRect(strip->count() - 1).right(), strip->width()) << width;
    }
}

TEST_F(ClientDetails, AFieldIsReadyToBeTypedOverWhenItIsEntered)
{
    ExecuteSQL("UPDATE Clients SET Notes = 'Dog'");
    const Window window = OpenClient(client);
    EXPECT_EQ(window.Control<ComboBox>("cmbStatus").lineEdit()->selectedText(), "Active");

    window.Enter("txtFax", "1");
    EXPECT_EQ(window.Control<MemoBox>("txtGeneralNotes").textCursor().selectedText(), "Dog");
}

TEST_F(ClientDetails, TheSharedWindowIsReloadedInPlaceAndCarriesNothingOver)
{
    const auto other =
        AddSite("Flat 1", AddClient("Agent"), {{"Requires_Statement", true}, {"Suburb", "Kew"}});
    ExecuteSQL("UPDATE Clients SET StatementWithPayments = TRUE WHERE Client_ID = ?", client);
    const Window own = OpenClient(other);
    const Window shared = Do([=] { Navigate().OpenClientInSharedWindow(other); });
    EXPECT_TRUE(shared.IsTicked("chkStatementWithPayments"));
    const auto before = ContentsOf("Clients");

    Do([this] { Navigate().OpenClientInSharedWindow(client); });
    shared.Click("cmdSave");

    EXPECT_EQ(shared.Caption(), "Client: Ng");
    EXPECT_EQ(own.Caption(), "Client: Flat 1");
    EXPECT_TRUE(ContentsOf("Clients") == before);
}

} // namespace
} // namespace duzo::clients
