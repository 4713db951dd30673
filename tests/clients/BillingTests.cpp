#include "ClientWindowTest.h"
#include "clients/modClients.h"

namespace duzo::clients {
namespace {

class ClientBilling : public ClientWindowTest {
protected:
    ClientID Payer() const { return StoredOfClient("Billing_Client_ID").As<ClientID>(); }

    const ClientID agent = AddClient("Agent", {{"Suburb", "Box Hill"}, {"Post_Code", "3128"}});
    const DiaryID job = AddDoneJob(client, "2025-02-03", 125.50_dollars);
    const Window window = OpenClient(client);
};

TEST_F(ClientBilling, TheDebtMovesWithThePayerThatTheScreenShows)
{
    EXPECT_EQ(window.Text("txtCurrentlyOwing"), "$125.50");
    EXPECT_EQ(window.Text("dtDebtorSince"), "03/02/2025");

    window.Click("optBillExistingAddress");
    EXPECT_THAT(window.Items("cmbOtherAddressToBill"), ElementsAre("Agent"));
    window.Type("cmbOtherAddressToBill", "a");
    window.Click("optBillSameAddress");
    window.Click("optBillExistingAddress");
    window.Click("cmdSave");
    EXPECT_EQ(Payer(), agent);
    EXPECT_EQ(AmountOwing(agent), 125.50_dollars);
    EXPECT_EQ(window.Text("txtCurrentlyOwing"), "$0.00");
    EXPECT_FALSE(window.IsShown("dtDebtorSince"));

    window.Click("optBillSameAddress");
    window.Click("cmdSave");
    EXPECT_EQ(AmountOwing(agent), 0_dollars);
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(ClientBilling, APayerThatWasDeletedMeanwhileIsRefused)
{
    window.Click("optBillExistingAddress");
    window.Pick("cmbOtherAddressToBill", "Agent");
    DeleteClient(agent);
    window.Click("cmdSave");

    EXPECT_THAT(ReadMessage().toStdString(), HasSubstr("The address to bill no longer exists"));
    EXPECT_EQ(Payer(), client);
}

TEST_F(ClientBilling, NoSaveBringsBackTheDebtorDateThatTheWindowOpenedWith)
{
    AddDoneJob(client, "2025-01-06", 10_dollars);
    window.Click("cmdReSchedule");
    EXPECT_EQ(StoredOfClient("Debtor_Since").Date(), Day("2025-01-06"));
}

TEST_F(ClientBilling, TheStatusAndThePayerDecideWhichPagesCanBeUsed)
{
    window.Click("optBillExistingAddress");
    const struct {
        const char* status;
        bool services, money;
    } cases[] = {{"Billing address", false, true}, {"Bad debtor", true, true}, {"Active", true, false}};
    for (const auto& [status, services, money] : cases) {
        SCOPED_TRACE(status);
        window.Pick("cmbStatus", status);
        EXPECT_EQ(window.IsEnabled("cmdReSchedule"), services);
        EXPECT_EQ(window.IsEnabled("cmdAddInvoice"), money);
        EXPECT_EQ(window.IsEnabled("cmdAddPayment"), money);
        EXPECT_EQ(window.IsShown("lblPaymentNote"), !money);
    }
    window.Click("optBillSameAddress");
    EXPECT_TRUE(window.IsEnabled("cmdAddPayment"));
}

TEST_F(ClientBilling, ANewAddressIsStoredAtOnceAndPaysAfterTheSave)
{
    AddPayment(client, 25.50_dollars);
    window.Click("cmdRefreshPayments");
    const Window dialog = window.Click("optBillNewAddress");
    dialog.Click("cmdSave");
    EXPECT_EQ(ReadMessage(), "Please enter the billing name.");
    dialog.Type("txtBillingName", "Body corporate");
    dialog.Type("cboSuburb", "b");
    EXPECT_EQ(dialog.Text("cboPostCode"), "3128");
    dialog.Type("cboSuburb", "kew");
    dialog.Click("cmdSave");
    EXPECT_EQ(ReadMessage(), "Please select the statement type.");
    dialog.Type("cmbStatementType", "m");
    dialog.Press(Qt::Key_Return);

    EXPECT_THAT(ReadMessage().toStdString(), HasSubstr("manually transfer the existing payment"));
    EXPECT_TRUE(window.IsTicked("optBillExistingAddress"));
    EXPECT_EQ(Payer(), client);
    window.Click("cmdSave");
    EXPECT_EQ(AmountOwing(Payer()), 100_dollars);

    const Window address = window.Click("cmdEditExisingAddress");
    EXPECT_EQ(address.Text("cmbStatus"), "Billing address");
    EXPECT_EQ(address.Text("cmbSuburb"), "KEW");
    EXPECT_EQ(address.Text("cmbInvoiceType"), "Monthly");
    EXPECT_THAT(address.Grid("grdPastDuzo").Column("Client/Site"), ElementsAre("Ng"));
    EXPECT_EQ(address.Grid("grdAttachedClients").DoubleClick(0).Caption(), "Client: Ng");
}

TEST_F(ClientBilling, LeavingTheNewAddressInAnyOtherWayBillsTheSameAddress)
{
    window.Click("optBillExistingAddress");
    window.Pick("cmbOtherAddressToBill", "Agent");
    const Window dialog = window.Click("optBillNewAddress");
    dialog.Type("txtBillingName", "Half typed");
    AnswerNext(No);
    dialog.Press(Qt::Key_Escape);
    dialog.CloseBox();

    EXPECT_TRUE(window.IsTicked("optBillSameAddress"));
    window.Click("cmdSave");
    EXPECT_EQ(Payer(), client);
    EXPECT_EQ(CountRows("Clients"), 2);
}

} // namespace
} // namespace duzo::clients
