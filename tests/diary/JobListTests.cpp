#include "platform/paper/windows/Printing.h"
#include "support/harness/Harness.h"

namespace duzo::diary {
namespace {

using testing::ElementsAre;

class JobLists : public ProgramTest {
protected:
    JobLists() { SetClock({Day("2025-03-04")}); }

    ClientID payer = AddClient("Agency");
    ClientID site = AddSite("Flat 2", payer);
};

TEST_F(JobLists, TheDuzoListOpensAVisitAsAVisitAndKeepsItsTotalsAfterADelete)
{
    AddJob(site, "2025-03-01", 0_dollars, {{"Status", "V"}});
    AddDoneJob(site, "2025-03-31", 55_dollars);
    AddJob(site, "2025-04-01", 11_dollars);
    RecomputeAmountOwing(site);
    const Window list = Menu("Financial", "Duzo");
    const WindowGrid jobs = list.Grid("grdSchedule");
    EXPECT_THAT(jobs.Column("Status"), ElementsAre("", "Job DONE"));
    list.Click("cmdDeleteJob");
    EXPECT_EQ(ReadMessage(), "Please select a job to delete.");

    jobs.Select(0).Click("cmdEditJob");
    Front("frmVisit").CloseBox();

    AnswerNext(Yes);
    jobs.Select(1).Click("cmdDeleteJob");
    EXPECT_EQ(LastQuestion(), "Are you sure you want to delete this job dated 31/03/2025 ?");
    EXPECT_EQ(jobs.RowCount(), 1);
    EXPECT_EQ(list.Text("txtTotalAmountOfGST"), "$5.00");
    EXPECT_EQ(AmountOwing(payer), 0_dollars);

    list.Pick("cboJobStatus", "Job CANCELLED");
    Menu("Financial", "Duzo");
    EXPECT_EQ(list.Items("cboJobStatus").size(), 5);
    EXPECT_EQ(list.Text("txtTotalNoOfDuzo"), "1");
}

TEST_F(JobLists, TheDuzoListOpensThePayerAndAnAppointmentAndPrintsWithoutAsking)
{
    AddJob(site, "2025-03-01", 0_dollars, {{"Status", "QP"}});
    std::optional<PrinterChoice> printedOn;
    const auto printer = PrintDocument.Replace(
        [&](const Document&, const QString&, PrinterChoice choice) { printedOn = choice; });
    const Window list = Menu("Financial", "Duzo").Grid("grdSchedule").Select(0);

    EXPECT_EQ(list.Click("cmdClientDetails").Text("txtDisplayName"), "Agency");
    Front().CloseBox();
    EXPECT_EQ(list.Click("cmdEditJob").Name(), "frmQuote");
    Front().CloseBox();
    list.Click("cmdPrintDuzo");
    EXPECT_EQ(printedOn, PrinterChoice::Default);
}

TEST_F(JobLists, TickedJobsMoveToTheInvoiceAndUntickedOnesStay)
{
    const auto own = AddDoneJob(site, "2025-02-03", 55_dollars);
    const auto others = AddDoneJob(site, "2025-02-10", 55_dollars);
    AddJob(site, "2025-02-17", 55_dollars);
    AddJob(site, "2025-02-24", 55_dollars, {{"Status", "JC"}});
    const auto invoice = AddInvoice(payer, {own});
    AddInvoice(payer, {others});
    const Window list = Do([=, this] { Navigate().AttachJobsToInvoice(payer, invoice); });
    const WindowGrid jobs = list.Grid("fgDuzo");
    EXPECT_EQ(list.Items("cboMonth").size(), 48);
    EXPECT_EQ(jobs.RowCount(), 0);

    list.Pick("cboMonth", "February 2025").Click("cmdList");
    EXPECT_THAT(jobs.Column("Invoiced?"), ElementsAre("Yes", "Yes", "No"));
    EXPECT_THAT(jobs->TickedKeys<DiaryID>(), ElementsAre(own));

    jobs.Click(0, "");
    jobs.Click(1, "").Click("cmdAttachDuzoToInvoice");
    EXPECT_FALSE(list.IsOpen());
    EXPECT_THAT(ExecuteSQL("SELECT Diary_ID FROM Diary WHERE Invoice_ID = ?", invoice).List<DiaryID>(),
                ElementsAre(own, others));
}

TEST_F(JobLists, MonthlyPricingNeedsAnAmountAndATickAndLeavesTheOtherJobs)
{
    AddDoneJob(payer, "2025-03-03", 55_dollars);
    AddJob(payer, "2025-03-10", 55_dollars, {{"Status", "JC"}});
    AddJob(payer, "2025-03-17", 55_dollars);
    AddJob(site, "2025-03-17", 55_dollars);
    const Window pricing = Do([this] { Navigate().PriceMonthlyJobs(payer, "Agency"); });
    const WindowGrid jobs = pricing.Grid("fgDuzo");
    EXPECT_THAT(jobs.Column("Status"), ElementsAre("Job NOT DONE", "Job CANCELLED", "Job DONE"));

    pricing.Click("cdmStart");
    EXPECT_EQ(ReadMessage(), "Please enter an amount greater than 0.");
    pricing.Type("txtAmount", "90").Click("cdmStart");
    EXPECT_EQ(ReadMessage(), "You did not select any job.");

    pricing.Tick("chkTickUntickAll");
    jobs.Click(1, "").Click("cdmStart");
    EXPECT_THAT(jobs.Column("Amount"), ElementsAre("$45.00", "$55.00", "$45.00"));
    EXPECT_TRUE(jobs->TickedRows().empty());
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(JobLists, TheCheckerRepairsTheClientWhoseListsAreShown)
{
    const auto other = AddClient("Zed");
    AddPayment(other, 20_dollars, {AddDoneJob(other, "2025-03-03", 55_dollars)});
    const Window checker = Menu("Functions", "Client's Duzo and Payments");
    const WindowGrid clients = checker.Grid("grdClients");
    EXPECT_EQ(checker.Text("txtCorrectAmountOwing"), "0.00");

    clients.SortBy("Client");
    clients.SortBy("Client");
    clients.Select(0).Click("cmdRefreshList");
    EXPECT_EQ(clients->CurrentKey<ClientID>(), payer);
    EXPECT_EQ(checker.Text("txtCorrectAmountOwing"), "$35.00");

    EXPECT_EQ(checker.Grid("grdPastDuzo").DoubleClick(0).Text("cmbClient"), "Zed");
    Front("frmDuzo").CloseBox();
    EXPECT_EQ(checker.Grid("grdPayments").DoubleClick(0).Text("cmbClient"), "Zed");
    Front("frmPayments").CloseBox();

    AnswerNext(Yes);
    checker.Grid("grdPayments").Select(0).Click("cmdDeletePayment");
    EXPECT_EQ(checker.Text("txtCorrectAmountOwing"), "$55.00");
    EXPECT_EQ(AmountOwing(other), 55_dollars);

    AnswerNext(Yes);
    checker.Grid("grdPastDuzo").Select(0).Click("cmdDeleteJob");
    EXPECT_EQ(checker.Text("txtTotalJobCount"), "0");
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(JobLists, TheCheckerNamesEachAccountOfAPaymentOnce)
{
    const auto job = AddDoneJob(site, "2025-03-03", 55_dollars);
    for (int line = 0; const char* name : {"Garden Care", "Care", "Garden Care"}) {
        const auto account = InsertRow("General_Ledger_Accounts", {{"GL_Account_Name", name}});
        const auto service = AddService(QString::number(++line), {{"Default_GL_Account_ID", account}});
        InsertRow("Diary_Services", {{"Diary_ID", job}, {"Service_ID", service}});
    }
    AddPayment(payer, 55_dollars, {job});
    AddPayment(payer, 5_dollars);

    const Window checker = Menu("Functions", "Client's Duzo and Payments").Grid("grdClients").Select(0);

    EXPECT_THAT(checker.Grid("grdPayments").Column("Account"), ElementsAre("Garden Care, Care, ", "(None)"));
}

TEST_F(JobLists, TheCheckerRecalculatesEveryStoredBalance)
{
    AddDoneJob(site, "2025-03-03", 55_dollars);
    ExecuteSQL("UPDATE Clients SET Account_Balance = 0");
    const Window checker = Menu("Functions", "Client's Duzo and Payments");

    AnswerNext(Yes);
    checker.Click("cmdRecalculateAmountOwing");

    EXPECT_EQ(ReadMessage(), "Re-calculation done.");
    EXPECT_THAT(checker.Grid("grdClients").Rows(),
                ElementsAre("Active | Agency |  (same as client)  | $55.00 | (same as client)",
                            "Active | Flat 2 | Agency | $0.00 | $55.00"));
}

} // namespace
} // namespace duzo::diary
