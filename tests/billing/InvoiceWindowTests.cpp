#include "BillingBook.h"

#include "billing/modInvoiceOptions.h"
#include "billing/modInvoices.h"
#include "platform/system/Settings.h"
#include "support/harness/Harness.h"

namespace duzo::billing {
namespace {

using testing::ElementsAre;

class InvoiceWindows : public ProgramTest {
protected:
    static Window Open(InvoiceID invoice, ClientID client = {})
    {
        return Do([=] { Navigate().OpenInvoice(invoice, client, {}); });
    }
    static Window OpenList() { return Menu("Financial", "Invoices, Statements, & Reminders"); }
    Window OpenOptions(DiaryID job) const
    {
        return Do([job, payer = ng] { Navigate().OpenInvoiceOptions(job, payer, {Today(), Today()}); });
    }

    ClientID ng = AddClient("Ng", {{"Street_Number", "4"}, {"Street", "High St"}, {"Suburb", "Kew"}});
};

TEST_F(InvoiceWindows, ANewInvoiceIsMadeOutToThePayerAndUsesUpANumberEvenWhenCancelled)
{
    const auto site = AddSite("Shop", ng);
    AddDoneJob(site, "2025-03-04", 125.50_dollars);

    const Window editor = Open({}, site);
    EXPECT_EQ(editor.Text("txtMadeOutTo"), "Ng\n4 High St\nKew ");
    EXPECT_EQ(editor.Text("lblOutstanding"), "Current outstanding amount is $125.50");
    editor.Click("cmdClose");

    EXPECT_EQ(LastInvoiceNumber(), 1);
    EXPECT_EQ(CountRows("Invoices"), 0);
}

TEST_F(InvoiceWindows, ASaveIsRefusedUntilTheClientTheNumberAndTheTotalAreRight)
{
    const Window editor = Open({});
    const auto refusal = [&] {
        editor.Click("cmdSave");
        return ReadMessage();
    };
    editor.Type("txtInvoiceNumber", "00");
    editor.Type("txtInvoiceAmount", "-");
    EXPECT_EQ(refusal(), "Please select the billed client.");
    editor.Pick("cmdBilledClient", "Ng");
    EXPECT_EQ(refusal(), "Please enter the invoice number.");
    editor.Type("txtInvoiceNumber", "0012");
    EXPECT_EQ(refusal(), "Please enter the total amount as a number.");
    EXPECT_EQ(CountRows("Invoices"), 0);

    editor.Type("txtInvoiceAmount", "1234.5");
    editor.Tick("chkShowNextJobdate");
    AnswerNext(No);
    editor.Click("cmdSaveAndClose");

    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(CountRows("Invoices WHERE Invoice_Number = '0012' AND Total_Amount = 12345000"), 1);
    EXPECT_TRUE(FindBilledClient(ng)->options.showsNextJob);
}

TEST_F(InvoiceWindows, MarkingOnePaidKeepsAllElseButTakesTheTotalsFromItsJobs)
{
    const auto id = AddInvoice(ng, {AddDoneJob(ng, "2025-03-04", 55_dollars)},
                               {{"Invoice_Number", "0012A"},
                                {"Made_Out_To", "The owner\n"},
                                {"Generation_Date", Now()},
                                {"Total_Amount", 1_dollars}});

    Open(id).Tick("chkIsPaid").Click("cmdSave");

    const Invoice invoice = FindInvoice(id).value();
    EXPECT_TRUE(invoice.paid);
    EXPECT_EQ(invoice.number, "0012A");
    EXPECT_EQ(invoice.madeOutTo, "The owner\n");
    EXPECT_EQ(invoice.generated, Now());
    EXPECT_EQ(invoice.amount, 55_dollars);
}

TEST_F(InvoiceWindows, AttachingAndRemovingJobsStoresTheTotalsEvenWhenCancelled)
{
    const auto first = AddDoneJob(ng, "2025-03-04", 55_dollars);
    AddDoneJob(ng, "2025-03-05", 44_dollars);
    const auto invoice = AddInvoice(ng, {first});

    const Window editor = Open(invoice);
    editor.Click("cmdRemoveJob");
    EXPECT_EQ(TotalOf(invoice), 0_dollars);
    editor.Click("cmdPrintInvoice");
    EXPECT_EQ(ReadMessage(), "Please select jobs to included on the invoice.");

    const Window jobs = editor.Click("cmdShowListOfDuzo");
    jobs.Grid("fgDuzo").Click(1, "").Click("cmdAttachDuzoToInvoice");
    EXPECT_EQ(editor.Text("txtInvoiceAmount"), "$44.00");
    AnswerNext(Yes);
    editor.Click("cmdClose");
    EXPECT_EQ(TotalOf(invoice), 44_dollars);
}

TEST_F(InvoiceWindows, AnInvoiceForOneJobTakesItWithFreshTaxAndChargesIt)
{
    const auto job = AddJob(ng, "2025-03-12", 55_dollars, {{"Total_GST", 0}});

    const Window options = OpenOptions(job);
    options.Click("cmdCreateNewInvoice").Click("cmdClose");
    const Window editor = options.Click("cmdCreateNewInvoice");
    EXPECT_FALSE(editor.IsShown("fraLstOfAttachedDuzo"));
    editor.Click("cmdSaveAndClose");

    EXPECT_FALSE(options.IsOpen());
    EXPECT_EQ(FindInvoice(InvoiceOf(job)).value().tax, 5_dollars);
    EXPECT_EQ(StatusOf(job), "JI");
    EXPECT_EQ(AmountOwing(ng), 55_dollars);
}

TEST_F(InvoiceWindows, AnEarlierNoteCanBeCopied)
{
    AddInvoice(ng, {}, {{"Invoice_Notes", " Thank you\nNg "}});
    const Window editor = Open({});

    const Window cancelled = editor.Click("cmdShowInvoiceNotes");
    cancelled.Grid("grdNotes").Select(0).Click("cmdClose");
    EXPECT_EQ(editor.Text("txtInvoiceNotes"), "");
    for (const int row : {0, 1}) // the second is the general note, which is empty
        editor.Click("cmdShowInvoiceNotes").Grid("grdNotes").DoubleClick(row);
    EXPECT_EQ(editor.Text("txtInvoiceNotes"), "Thank you\nNg");
}

TEST_F(InvoiceWindows, TheListShowsTheMonthLoadedAndDeletesWhatIsTicked)
{
    for (const char* day : {"2025-02-01", "2025-02-28", "2025-03-01"})
        AddInvoice(ng, {}, {{"Generation_Date", Day(day)}});

    const Window list = OpenList();
    const WindowGrid grid = list.Grid("grdInvoices");
    list.Pick("cboMonth", "February 2025");
    EXPECT_THAT(grid.Column("Invoice No."), ElementsAre("3"));
    list.Click("cmdList");
    list.Tick("chkTickUntickAll");
    grid.Click(0, "");
    AnswerNext(Yes);
    list.Click("cmdDeleteInvoice");
    EXPECT_THAT(grid.Column("Invoice No."), ElementsAre("2"));
    EXPECT_FALSE(list.IsTicked("chkTickUntickAll"));

    list.Click("cmdViewInvoice").Tick("chkIsPaid").Click("cmdSave");
    EXPECT_EQ(grid.Text(0, "Is Paid?"), "Yes");
    OpenList();
    EXPECT_THAT(grid.Column("Invoice No."), ElementsAre("3"));
}

TEST_F(InvoiceWindows, TheMonthlyRunNeedsADateAndCoversThePeriodShown)
{
    const auto monthly = AddMonthlyClient("Bell");
    AddDoneJob(monthly, "2025-02-04", 55_dollars);
    AddDoneJob(monthly, "2025-03-04", 44_dollars);
    const Window list = OpenList().Pick("cboMonth", "February 2025");

    AnswerNext(Yes);
    list.Click("cmdGenerateInvoiceAutomatically").Click("cmdCancel");
    EXPECT_EQ(LastInvoiceNumber(), 0);
    AnswerNext(Yes);
    list.Click("cmdGenerateInvoiceAutomatically").EnterDate("dtpFrom", "2025-02-28").Click("cmdOK");

    EXPECT_THAT(list.Grid("grdInvoices").Rows(),
                ElementsAre("1 | Bell | 28/02/2025 | TAX INVOICE FOR FEBRUARY | $55.00 | 1 | No | No"));
}

TEST_F(InvoiceWindows, TheReportCriteriaOpenOnThisMonthAndTheFirstDateEvenOverAnotherTab)
{
    OpenList();
    const Window criteria = Menu("Reports", "Invoice list");
    EXPECT_EQ(criteria.Text("dtEndDate"), "31/03/2025");
    EXPECT_EQ(criteria.Focused(), "dtStartDate");
}

TEST_F(InvoiceWindows, TheGeneralNoteKeepsAFontThatThisMachineLacks)
{
    SaveSetting("Reports", "Notes Font", "Dejected Script");
    SaveSetting("Reports", "Notes Italic", "1");

    const Window editor = OpenList().Click("cmdGeneralNotes");
    editor.Type("txtNotes", "It's spring");
    editor.Tick("chkBold");
    editor.Click("cmdOK");

    EXPECT_EQ(GeneralNote(), "It's spring");
    EXPECT_EQ(GetSetting("Reports", "Notes Font"), "Dejected Script");
    EXPECT_EQ(GetSetting("Reports", "Notes Bold"), "1");
    EXPECT_EQ(GetSetting("Reports", "Notes Italic"), "0");
}

TEST_F(InvoiceWindows, ClearedTermsAreAskedAboutAndSavedAsNone)
{
    const Window editor = OpenList().Click("cmdTermOfTrade");
    editor.Click("cmdClearText");
    AnswerNext(No);
    editor.Click("cmdCancel");
    editor.Click("cmdOK");
    EXPECT_TRUE(GetFieldValue("infOptions.TermsOfTrade").IsNull());
}

TEST_F(InvoiceWindows, TheReminderComesAtEveryStartFromItsDayOnUntilItIsCleared)
{
    OpenList().Click("cmdMonthlyInvoiceReminder").Tick("chkYesPlease").Click("cmdOK");
    SetClock(Moment("2025-04-11 23:00:00"));
    Launch();

    SetClock(Moment("2025-04-12 08:00:00"));
    AnswerNext(No);
    Launch();
    EXPECT_FALSE(IsOpen("frmInvoicesList"));
    AnswerNext(Yes);
    Launch();
    const Window list = Front("frmInvoicesList");
    EXPECT_TRUE(list.IsTicked("chkShowMonthly"));

    list.Click("cmdMonthlyInvoiceReminder").Tick("chkYesPlease", false).Click("cmdOK");
    EXPECT_FALSE(IsMonthlyReminderDue());
}

} // namespace
} // namespace duzo::billing
