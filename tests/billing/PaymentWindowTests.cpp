#include "BillingBook.h"

#include "billing/modInvoiceRuns.h"
#include "billing/modPaymentLists.h"
#include "billing/modPayments.h"
#include "support/harness/Harness.h"

namespace duzo::billing {
namespace {

using testing::ElementsAre;

class PaymentWindows : public ProgramTest {
protected:
    Window Open(ClientID client, PaymentID payment = {}, Money amount = {}, DiaryID job = {})
    {
        return Do([=, this] { saved = Navigate().OpenPayment(client, payment, amount, job); });
    }

    ~PaymentWindows() override { driver.Unwind(); }

    ClientID ng = AddClient("Ng");
    PaymentID saved;
};

TEST_F(PaymentWindows, ANewPaymentForAJobPaysItAndItsInvoice)
{
    const auto job = AddJob(AddSite("Shop", ng), "2025-03-11", 110_dollars);
    const auto invoice = AddInvoice(ng, {job});

    const Window editor =
        Do([=, this] { Navigate().OpenPaymentOptions(ng, job, 110_dollars); }).Click("cmdCreateNewPayment");
    EXPECT_EQ(editor.Text("cmbClient"), "Ng");
    EXPECT_EQ(editor.Text("txtGST"), "$10.00");
    EXPECT_FALSE(editor.IsShown("fraDuzoBeingPaidFor"));
    editor.Type("txtAmount", "99");
    editor.Press(Qt::Key_S, Qt::AltModifier);

    const Payment payment = FindPayment(PaymentOf(job)).value();
    EXPECT_EQ(payment.amount, 99_dollars);
    EXPECT_EQ(payment.tax, 9_dollars);
    EXPECT_EQ(StatusOf(job), "JD");
    EXPECT_TRUE(RowOf(invoice)["IsPaid"].Flag());
    EXPECT_EQ(AmountOwing(ng), 11_dollars);
    EXPECT_FALSE(IsOpen("dlgPaymentOptions"));
}

TEST_F(PaymentWindows, APayerThatIsBilledToAnotherIsInvoicedForItsSitesAndPaysForThem)
{
    const auto agent = AddSite("Agent", ng, {{"Statement_Type", "Monthly"}});
    const auto job = AddDoneJob(AddSite("Flat", agent), "2025-03-12", 55_dollars);
    const auto own = AddDoneJob(agent, "2025-03-04", 200_dollars);

    RunMonthlyInvoices(kMarch, Today());
    ASSERT_TRUE(InvoiceOf(job));
    EXPECT_FALSE(InvoiceOf(own));
    for (const InvoiceID invoice : {InvoiceOf(job), InvoiceID()}) {
        const Window editor = Do([=] { Navigate().OpenInvoice(invoice, agent, {}); });
        EXPECT_EQ(editor.Text("cmdBilledClient"), "Agent");
        editor.Click("cmdClose");
    }

    Open(agent, {}, 55_dollars, job).Click("cmdSaveOnly");
    EXPECT_EQ(PayerOf(saved), agent);
    EXPECT_EQ(AmountOwing(agent), 0_dollars);
    EXPECT_EQ(AmountOwing(ng), 200_dollars);
    EXPECT_THAT(PaymentsMadeBySitesOf(ng), ElementsAre());
}

TEST_F(PaymentWindows, OnlyAnAdjustmentOrACreditVoucherMayBringNoMoneyIn)
{
    InsertRow("lstPayment_Methods", {{"Payment_Method", "ADJUSTMENTS"}, {"Sequence", 11}});
    const Window editor = Open({});
    editor.Click("cmdSaveOnly");
    EXPECT_EQ(ReadMessage(), "Please select a client.");
    editor.Type("cmbClient", "n");
    // A lone "-" is as near as keys come to a text that is no number.
    const QStringList nothing{"-11", "0", "-"};
    for (const QString method : {"CASH", "CREDIT", "ADJUSTMENTS"})
        for (const QString& amount : nothing) {
            editor.Pick("cmbPaymentMethod", method);
            editor.Type("txtAmount", amount);
            editor.Click("cmdSaveOnly");
            EXPECT_EQ(ReadMessage(), "Please enter the payment amount.") << method << " " << amount;
            EXPECT_EQ(editor.Focused(), "txtAmount");
        }
    EXPECT_EQ(CountRows("Payments"), 0);

    editor.Pick("cmbPaymentMethod", "ADJUSTMENT");
    editor.Type("txtAmount", "-11");
    editor.Tick("chkTaxExempt");
    editor.Click("cmdSaveOnly");
    EXPECT_EQ(FindPayment(saved).value().tax, 0_dollars);
    EXPECT_EQ(AmountOwing(ng), 11_dollars);
    const Window fresh = Open(ng);
    EXPECT_FALSE(fresh.IsTicked("chkTaxExempt"));
    fresh.Click("cmdCancel");

    for (const QString method : {"ADJUSTMENT", "CREDIT V"})
        for (const QString& amount : nothing) {
            const Window another = Open(ng);
            another.Pick("cmbPaymentMethod", method);
            another.Type("txtAmount", amount);
            another.Click("cmdSaveOnly");
            EXPECT_FALSE(another.IsOpen()) << method << " " << amount;
            EXPECT_EQ(FindPayment(saved).value().amount, amount == "-11" ? -11_dollars : 0_dollars);
        }
}

TEST_F(PaymentWindows, ANewPaymentStartsWithTheAccountOfThePayersLastOne)
{
    AddClient("Other");
    AddPayment(ng, 0_dollars);
    AddPayment(ng, 5_dollars, {},
               {{"Payment_Date", Day("2025-02-01")},
                {"Payment_Method", "Cheque"},
                {"Cheque_Number", "17"},
                {"Bank", "Hill Bank"}});

    const Window editor = Open(AddSite("Shop", ng));
    EXPECT_TRUE(editor.IsShown("fraCheque"));
    EXPECT_EQ(editor.Text("cmbBank"), "Hill Bank");
    EXPECT_EQ(editor.Text("txtChequeNumber"), "");

    editor.Pick("cmbClient", "Other");
    EXPECT_FALSE(editor.IsShown("fraCheque"));
    EXPECT_EQ(editor.Text("cmbBank"), "");
    AnswerNext(No);
    editor.Click("cmdCancel");
    EXPECT_TRUE(editor.IsOpen());
}

TEST_F(PaymentWindows, SavingAStoredPaymentUntouchedChangesNothing)
{
    InsertRow("lstBanks", {{"Bank", "Hill Bank"}});
    const auto payment = AddPayment(AddSite("Shop", ng), 10.005_dollars, {},
                                    {{"Payment_Method", "CASH CARD"},
                                     {"Bank", "Hill"},
                                     {"GST_Included", 3_dollars},
                                     {"Payment_Date", Moment("2025-03-04 13:05:00")},
                                     {"Description", "A\nB"}});
    const auto stored = [] {
        return Stored(
                   "SELECT json_array(Client_ID, Amount, GST_Included, Payment_Date, Payment_Method, Bank, "
                   "Description) FROM Payments")
            .Text();
    };
    const QString before = stored();

    Open(ng, payment).Click("cmdSaveOnly");

    EXPECT_EQ(saved, payment);
    EXPECT_EQ(stored(), before);
}

TEST_F(PaymentWindows, AMethodThatIsNoLongerListedSurvivesAVisitToTheList)
{
    const Window editor = Open(ng, AddPayment(ng, 5_dollars, {}, {{"Payment_Method", "Cred"}}));
    editor.Click("cmdShowPaymentMethods").CloseBox();
    editor.Click("cmdSaveOnly");
    EXPECT_EQ(FindPayment(saved).value().method, "CRED");
}

TEST_F(PaymentWindows, TheEditorAndTheJobEditorOpenEachOther)
{
    const Window outer = Open(ng, AddPayment(ng, 55_dollars, {AddDoneJob(ng, "2025-03-04", 55_dollars)}));
    outer.Type("txtNotes", "Not saved yet");

    const Window job = outer.Grid("grdDuzoPaidFor").DoubleClick(0);
    const Window inner = job.Click("cmdAddPayment");
    EXPECT_EQ(inner.Text("txtNotes"), "");
    inner.Click("cmdCancel");
    job.CloseBox();

    EXPECT_EQ(Front("frmPayments").Text("txtNotes"), "Not saved yet");
}

TEST_F(PaymentWindows, APaymentThatHasGoneIsMarkedAndNotSaved)
{
    const Window editor = Open(ng, PaymentID(9), 5_dollars);
    EXPECT_EQ(editor.Text("fraPaymentDetails"), "PAYMENT RECORD DOESN'T EXIST!");
    editor.Click("cmdSaveOnly");
    EXPECT_EQ(ReadMessage(), RecordGone().Description());
    EXPECT_TRUE(editor.IsOpen());
}

TEST_F(PaymentWindows, CloseInsistsOnJobsWhileThePayerHasUnpaidOnes)
{
    const auto older = AddDoneJob(ng, "2025-02-04", 44_dollars);
    const auto newer = AddDoneJob(ng, "2025-03-04", 55_dollars);
    const Window editor = Open(ng, AddPayment(ng, 44_dollars));
    editor.Click("cmdCancel");
    EXPECT_EQ(ReadMessage(), "This payment record requires the jobs being for.");

    const Window jobs = editor.Click("cmdChangeDuzoPaidFor");
    jobs.Grid("grdDuzo").SortBy("Date");
    jobs.Grid("grdDuzo").Click(0, "");
    jobs.Click("cmdClose");
    EXPECT_EQ(editor.Text("txtTotal"), "$44.00");
    editor.Click("cmdCancel");

    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(PaymentOf(older), saved);
    EXPECT_FALSE(PaymentOf(newer));
}

TEST_F(PaymentWindows, AJobThatWasUntickedIsNotLinkedAgainByTheNextSave)
{
    const auto job = AddDoneJob(ng, "2025-03-04", 55_dollars);
    const Window editor = Open(ng, {}, 55_dollars, job);
    editor.Click("cmdShowDuzo");
    const Window jobs = editor.Click("cmdChangeDuzoPaidFor");
    jobs.Grid("grdDuzo").Click(0, "");
    jobs.CloseBox();
    editor.Click("cmdSaveOnly");

    EXPECT_FALSE(PaymentOf(job));
    EXPECT_EQ(CountRows("Payments"), 1);
}

TEST_F(PaymentWindows, AJobIsAttachedToAnExistingPaymentAndKeepsItsStatus)
{
    const auto job = AddJob(ng, "2025-03-04", 55_dollars, {{"Status", "JI"}});
    const auto earlier = AddPayment(ng, 100_dollars, {}, {{"Payment_Date", Day("2024-01-01")}});
    AddPayment(ng, 5_dollars);

    const Window list =
        Do([=, this] { Navigate().OpenPaymentOptions(ng, job, 55_dollars); }).Click("cmdSelectAnExisting");
    list.Click("cmdAttachJob");
    EXPECT_EQ(ReadMessage(), "Please select a payment record first.");
    list.Grid("grdPayments").Select(1);
    list.Click("cmdAttachJob");

    EXPECT_EQ(PaymentOf(job), earlier);
    EXPECT_EQ(StatusOf(job), "JI");
}

TEST_F(PaymentWindows, TheListTotalsMarksAndDeletesPayments)
{
    AddPayment(ng, 55_dollars, {AddDoneJob(ng, "2025-03-04", 55_dollars)});
    AddPayment(AddClient("Amos"), 20_dollars);

    const Window list = Menu("Financial", "Payments received");
    const WindowGrid grid = list.Grid("grdPayments");
    EXPECT_EQ(list.Text("txtTotalAmount"), "$75.00");
    EXPECT_EQ(list.Text("txtTotalBeingPaidFor"), "$55.00");
    EXPECT_EQ(grid->RowAt(0).colour, RowColour::kRed);
    EXPECT_EQ(grid->RowAt(1).colour, RowColour::kNone);
    list.Click("cmdDelete");
    EXPECT_EQ(ReadMessage(), "Please select a payment to delete.");

    grid.DoubleClick(1).Click("cmdCancel");
    AnswerNext(Yes);
    list.Click("cmdDelete");

    EXPECT_EQ(LastQuestion(), "Are you sure you want to delete this payment made by Ng?");
    EXPECT_EQ(AmountOwing(ng), 55_dollars);
    EXPECT_EQ(grid->CurrentRow(), 0);
}

TEST_F(PaymentWindows, APaymentIsMarkedWhenTheTwoAmountsThatTheListShowsDiffer)
{
    const struct {
        Money amount;
        Money jobs;
        bool marked;
    } cases[] = {
        {10.005_dollars, 10.01_dollars, false},   {10.005_dollars, 10_dollars, true},
        {10.004_dollars, 10_dollars, false},      {20_dollars, 20.005_dollars, true},
        {-10.005_dollars, -10.01_dollars, false}, {-10.005_dollars, -10_dollars, true},
        {-10.01_dollars, -10.005_dollars, false},
    };
    for (int number = 0; const auto& [amount, jobs, marked] : cases) {
        const ClientID payer = AddClient(QString("Payer %1").arg(number++));
        AddPayment(payer, amount, {AddDoneJob(payer, "2025-03-04", jobs)});
    }

    const WindowGrid grid = Menu("Financial", "Payments received").Grid("grdPayments");
    for (int number = 0; const auto& [amount, jobs, marked] : cases) {
        const int row = grid.Find("Received from", QString("Payer %1").arg(number++));
        const bool differ = grid.Text(row, "Amount") != grid.Text(row, "Amount of jobs being paid for");
        EXPECT_EQ(differ, marked) << grid.Text(row, "Amount");
        EXPECT_EQ(grid->RowAt(row).colour, marked ? RowColour::kRed : RowColour::kNone)
            << grid.Text(row, "Amount") << " for " << grid.Text(row, "Amount of jobs being paid for");
    }
}

TEST_F(PaymentWindows, DebtorsAndCreditorsAreListedFromFreshBalances)
{
    AddDoneJob(AddSite("Shop", ng), "2025-03-04", 55_dollars);
    AddDoneJob(AddClient("Left", {{"Status", "Cancelled"}}), "2025-03-04", 9_dollars);
    AddPayment(AddClient("Amos"), 25_dollars);
    ExecuteSQL("UPDATE Clients SET Account_Balance = -10000");

    const Window window = Menu("Financial", "Debtors/Creditors");
    EXPECT_THAT(window.Grid("grdDebtor").Column("Amount owing"), ElementsAre("$55.00"));
    EXPECT_THAT(window.Grid("grdCreditor").Column("Amount owing"), ElementsAre("-$25.00"));
    window.Tick("chkActiveClients", false);
    EXPECT_THAT(window.Grid("grdDebtor").Column("Client "), ElementsAre("Left", "Ng"));
}

} // namespace
} // namespace duzo::billing
