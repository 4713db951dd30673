#include "ClientWindowTest.h"

namespace duzo::clients {
namespace {

using ClientHistory = ClientWindowTest;

TEST_F(ClientHistory, PastJobsAreWordedColouredAndTotalled)
{
    AddInvoice(client, {AddJob(client, "2025-03-05", 10_dollars, {{"Status", "JI"}, {"Notes", "Gate"}})});
    AddJob(client, "2025-03-04", 200_dollars, {{"Status", "JC"}});
    AddPayment(client, 1_dollars, {AddJob(client, "2025-03-03", 400_dollars, {{"Status", "JC"}})});
    AddJob(client, "2025-03-02", {}, {{"Status", "VD"}, {"Total_Price", std::nullopt}});
    AddDoneJob(AddSite("Flat 1", client), "2025-03-01", 800_dollars);

    const Window window = OpenClient(client);
    const WindowGrid jobs = window.Grid("grdPastDuzo");

    EXPECT_THAT(jobs.Rows(), ElementsAre("05/03/2025 | MOW | $10.00 | Job INVOICED | Gate | 1",
                                         "04/03/2025 | MOW | $200.00 | Job CANCELLED |  | ",
                                         "03/03/2025 | MOW | $400.00 | Job CANCELLED |  | ",
                                         "02/03/2025 | MOW | $0.00 | Visit DONE |  | "));
    EXPECT_EQ(jobs->RowAt(1).colour, RowColour::kRed);
    EXPECT_EQ(jobs->RowAt(2).colour, RowColour::kLightBlue);
    EXPECT_EQ(window.Text("txtTotalJobAmount"), "$10.00");
}

TEST_F(ClientHistory, DeletingAJobOrAPaymentCorrectsItsTotalAndTheAmountOwing)
{
    AddDoneJob(client, "2025-03-04", 30_dollars);
    AddPayment(client, 50_dollars, {AddDoneJob(client, "2025-03-03", 50_dollars)});
    const Window window = OpenClient(client);
    window.Click("cmdDeletePastJob");
    EXPECT_EQ(ReadMessage(), "Please select a job to delete.");

    window.Grid("grdPastDuzo").SortBy("Price");
    window.Grid("grdPastDuzo").Select(0);
    AnswerNext(Yes);
    window.Click("cmdDeletePastJob");
    EXPECT_EQ(LastQuestion(), "Are you sure you want to delete this job dated 04/03/2025 ?");
    EXPECT_EQ(window.Text("txtTotalJobAmount"), "$50.00");
    EXPECT_EQ(window.Text("txtCurrentlyOwing"), "$0.00");

    window.Grid("grdPayments").Select(0);
    AnswerNext(No);
    window.Click("cmdDeletePayment");
    AnswerNext(Yes);
    window.Click("cmdDeletePayment");
    EXPECT_EQ(window.Text("txtTotalPaymentAmount"), "$0.00");
    EXPECT_EQ(window.Text("txtCurrentlyOwing"), "$50.00");
    EXPECT_EQ(CountRows("Diary WHERE Payment_ID IS NULL"), 1);
}

TEST_F(ClientHistory, DeletingAnInvoiceChargesNoJobThatWasNotDone)
{
    std::vector<DiaryID> jobs;
    for (const char* status : {"JI", "J", "JC"})
        jobs.push_back(AddJob(client, "2025-03-04", 10_dollars, {{"Status", status}}));
    AddInvoice(client, jobs);
    const Window window = OpenClient(client);
    const WindowGrid invoices = window.Grid("grdInvoices");
    EXPECT_THAT(invoices.Rows(), ElementsAre("TAX INVOICE | $30.00 | With Job | 1 | 2025-Mar-12"));

    invoices.Select(0);
    AnswerNext(Yes);
    window.Click("cmdDeleteInvoice");

    EXPECT_EQ(invoices.RowCount(), 0);
    EXPECT_THAT(
        ExecuteSQL("SELECT Status FROM Diary WHERE Invoice_ID IS NULL ORDER BY Diary_ID").List<QString>(),
        ElementsAre("JD", "J", "JC"));
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(ClientHistory, TransferredPaymentsMoveBothBalances)
{
    const auto agent = AddClient("Agent");
    AddDoneJob(client, "2025-03-04", 30_dollars);
    AddPayment(client, 10.004_dollars);
    AddPayment(client, 10.004_dollars);
    const Window window = OpenClient(client);
    EXPECT_EQ(window.Text("txtTotalPaymentAmount"), "$20.00");
    window.Click("cmdTransferPayments");
    EXPECT_EQ(ReadMessage(), "Please select a client first.");

    window.Pick("cmbTransferTo", "Agent");
    AnswerNext(Yes);
    window.Click("cmdTransferPayments");

    EXPECT_EQ(window.Grid("grdPayments").RowCount(), 0);
    EXPECT_EQ(window.Text("txtCurrentlyOwing"), "$30.00");
    EXPECT_EQ(AmountOwing(agent), -20.008_dollars);
}

TEST_F(ClientHistory, ChangedDetailsAreSavedBeforeAnEditorOpens)
{
    const Window window = OpenClient(client);
    window.Type("txtStreet", "High St");
    AnswerNext(No);
    window.Click("cmdEditPastJob");
    EXPECT_TRUE(StoredOfClient("Street").IsNull());

    AnswerNext(Yes);
    window.Click("cmdEditPastJob");
    EXPECT_EQ(ReadMessage(), "Please select a job or visit to view/edit.");
    EXPECT_EQ(StoredOfClient("Street").Text(), "High St");

    window.Click("cmdEditJobVisit");
    EXPECT_EQ(ReadMessage(), "Please select a job or visit first.");
}

TEST_F(ClientHistory, EveryOpenWindowCanBeToldOfNewJobs)
{
    const Window windows[]{OpenClient(client), OpenClient(client)};
    AddJob(client, "2025-03-12", {}, {{"Status", "Q"}});

    Do([] { Navigate().RefreshClientJobs(); });

    for (const Window& window : windows) {
        EXPECT_THAT(window.Grid("grdFutureDuzo").Column("Status"), ElementsAre("QUOTE"));
        EXPECT_THAT(window.Grid("grdPastDuzo").Column("Status"), ElementsAre("Quote"));
    }
}

} // namespace
} // namespace duzo::clients
