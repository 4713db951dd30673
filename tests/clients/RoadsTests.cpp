// The roads from the clients' windows into the editors and reports of other subjects.

#include "ClientWindowTest.h"
#include "support/documents/Previews.h"

namespace duzo::clients {
namespace {

using testing::Not;
using ClientRoads = ClientWindowTest;

TEST_F(ClientRoads, AJobMarkedDoneInItsEditorIsOwedAtOnce)
{
    AddJob(client, "2025-03-04", 55_dollars);
    const Window window = OpenClient(client);

    const Window editor = window.Grid("grdPastDuzo").DoubleClick(0);
    editor.Pick("cmbStatus", "Job DONE");
    editor.Click("cmdSaveOnly");

    EXPECT_EQ(window.Text("txtTotalJobAmount"), "$55.00");
    EXPECT_EQ(window.Text("txtCurrentlyOwing"), "$55.00");
}

TEST_F(ClientRoads, AVisitIsAddedForTheClientAndOpensInTheVisitEditor)
{
    const Window window = OpenClient(client);
    const Window editor = window.Click("cmdAddVisit");
    editor.Type("txtPurpose", "Measure up");
    editor.Click("cmdSaveAndClose");

    EXPECT_THAT(window.Grid("grdFutureDuzo").Rows(), ElementsAre("12/03/2025 | Measure up |  | VISIT"));
    EXPECT_EQ(window.Grid("grdFutureDuzo").DoubleClick(0).Text("cmbClients"), "Ng");
}

TEST_F(ClientRoads, APaymentIsAddedAfterTheWarningAndLowersTheAmountOwing)
{
    AddDoneJob(client, "2025-03-04", 55_dollars);
    const Window window = OpenClient(client);
    AnswerNext(No);
    EXPECT_EQ(window.Click("cmdAddPayment").Name(), "frmClients");

    AnswerNext(Yes);
    const Window editor = window.Click("cmdAddPayment");
    editor.Type("txtAmount", "22");
    editor.Click("cmdSaveOnly");

    EXPECT_THAT(window.Grid("grdPayments").Rows(), ElementsAre("12/03/2025 | $22.00 | $2.00 | CASH"));
    EXPECT_EQ(window.Text("txtCurrentlyOwing"), "$33.00");
    EXPECT_EQ(window.Grid("grdPayments").DoubleClick(0).Text("txtAmount"), "$22.00");
}

TEST_F(ClientRoads, AnInvoiceEditedFromItsListIsListedAnewAndItsOptionsOutliveTheNextSave)
{
    AddInvoice(client, {AddDoneJob(client, "2025-03-04", 55_dollars)});
    const Window window = OpenClient(client);
    const WindowGrid invoices = window.Grid("grdInvoices");
    window.Tick("chkInvoiceWithPastDuzo");

    const Window editor = invoices.DoubleClick(0);
    editor.Type("txtInvoiceDescription", "March");
    editor.Tick("chkShowNextJobdate");
    editor.Click("cmdSaveAndClose");

    EXPECT_THAT(invoices.Column("Description"), ElementsAre("March"));
    window.Click("cmdSave");
    EXPECT_EQ(CountRows("Clients WHERE InvoiceWithNextJob AND InvoiceWithUnpaidPastDuzo"), 1);
}

TEST_F(ClientRoads, AQuoteAppointmentDeletedInItsEditorLeavesTheList)
{
    AddJob(client, "2025-03-14", {}, {{"Status", "Q"}});
    const WindowGrid jobs = OpenClient(client).Grid("grdFutureDuzo");

    const Window editor = jobs.DoubleClick(0);
    ASSERT_EQ(editor.Name(), "frmQuote");
    AnswerNext(Answer::Ok);
    editor.Click("cmdDeleteJob");

    EXPECT_EQ(jobs.RowCount(), 0);
}

TEST_F(ClientRoads, ANewInvoiceForASiteIsMadeOutToItsPayer)
{
    const auto site = AddSite("Flat 1", client, {{"Status", "Bad debtor"}});
    EXPECT_EQ(OpenClient(site).Click("cmdAddInvoice").Text("cmdBilledClient"), "Ng");
}

TEST_F(ClientRoads, EachListIsPrintedUnderItsName)
{
    const FakePrinters printers;
    const Window window = OpenClient(client);
    for (const char* list : {"FutureDuzo", "PastDuzo", "PreviousInvoices", "Payments"})
        window.Click(QString("cmdPrint") + list);
    Menu("Clients", "Clients...").Click("cmdPrintGrid");

    QStringList names;
    for (const auto& job : printers.jobs)
        names << job.name;
    EXPECT_THAT(names,
                ElementsAre("Future Duzo", "Past jobs", "Previous invoices", "Payments", "Client list"));
}

TEST_F(ClientRoads, NewJobsAndMonthlyPricesAreForTheClientShown)
{
    const Window window = OpenClient(client);
    for (const char* button : {"cmdAddOnceOff", "cmdAddPastJob"}) {
        EXPECT_EQ(window.Click(button).Text("cmbClient"), "Ng");
        Front("frmDuzo").Click("cmdClose");
    }
    EXPECT_EQ(window.Click("cmdSetJobPricesForMonthly").Text("txtClient"), "Ng");
}

TEST_F(ClientRoads, TheClientsReportTakesTheChosenGroupAndOrder)
{
    InsertRow("Client_Services", {{"Client_ID", AddClient("Seldom")}, {"Status", "Casual"}});
    const Window criteria = Menu("Reports", "Clients");
    EXPECT_THAT(ReadReport(criteria.Click("cmdOK")), AllOf(HasSubstr("By Suburb"), HasSubstr("Ng")));

    criteria.Click("optCasual");
    criteria.Click("optByClientStatus");
    EXPECT_THAT(ReadReport(criteria.Click("cmdOK")),
                AllOf(HasSubstr("By Status"), HasSubstr("Seldom"), Not(HasSubstr("Ng"))));
}

TEST_F(ClientRoads, OverdueJobsGoBackAWeekAndTheSummaryCoversTheMonth)
{
    AddJob(client, "2025-03-04", 11_dollars);
    AddJob(client, "2025-03-05", 22_dollars);
    AddJob(client, "2025-03-31", 44_dollars);

    EXPECT_THAT(ReadReport(Menu("Reports", "Overdue jobs").Click("cmdOK")),
                AllOf(HasSubstr("$22.00"), Not(HasSubstr("$11.00")), Not(HasSubstr("$44.00"))));
    EXPECT_THAT(ReadReport(Menu("Reports", "Duzo summary").Click("cmdOK")), HasSubstr("$77.00"));
}

} // namespace
} // namespace duzo::clients
