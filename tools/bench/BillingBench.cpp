#include "BareSQLite.h"
#include "Bench.h"

#include "billing/modInvoiceRuns.h"
#include "billing/modPayments.h"
#include "support/harness/Harness.h"

namespace duzo::bench {
namespace {

using BillingBench = FirstRunTest;

/// Has every client pay for itself by the month, with at least one job to be invoiced.
void BillEveryoneMonthly()
{
    Transaction transaction;
    ExecuteSQL("UPDATE Clients SET Billing_Client_ID = Client_ID, Is_Billed_To = 1, Status = 'Active', "
               "Statement_Type = 'Monthly'");
    ExecuteSQL("INSERT INTO Diary (Client_ID, Schedule_Date, Status, Total_Price, Total_GST) "
               "SELECT Client_ID, ?, 'JD', ?, ? FROM Clients",
               Today(), 55_dollars, 5_dollars);
    transaction.Commit();
}

TEST_F(BillingBench, AMonthlyRun)
{
    OpenLargeBook();
    BillEveryoneMonthly();
    const Value lastOldInvoice = Stored("SELECT MAX(Invoice_ID) FROM Invoices");
    const auto undo = [&] {
        ExecuteSQL("UPDATE Diary SET Invoice_ID = NULL WHERE Invoice_ID > ?", lastOldInvoice);
        ExecuteSQL("DELETE FROM Invoices WHERE Invoice_ID > ?", lastOldInvoice);
    };
    const Duration time = Median(undo, [] { billing::RunMonthlyInvoices(MonthOf(Today()), Today()); });

    const RecordSet invoices = ExecuteSQL("SELECT * FROM Invoices WHERE Invoice_ID > ?", lastOldInvoice);
    const std::vector<BareStatement> writes{
        BareStatement::Insert("Invoices", invoices),
        {"UPDATE Diary SET Invoice_ID = ? WHERE Diary_ID = ?",
         ExecuteSQL("SELECT Invoice_ID, Diary_ID FROM Diary WHERE Invoice_ID > ?", lastOldInvoice)}};
    ReportRatio(QString("billing: a monthly run of %L1 invoices, against bare SQLite").arg(invoices.size()),
                time, Median(undo, [&] { RunBare(writes); }), 10);
}

/// Each payment is another client's, so that nothing of its history has been read before.
Duration PaymentTime(int years)
{
    OpenLargeBook(years);
    std::int64_t client = 0;
    return Median(
        [&] {
            billing::SavePayment({.payer = ClientID(++client),
                                  .amount = 55_dollars,
                                  .received = Now(),
                                  .method = PaymentMethod::Cash},
                                 {.marksInvoicesPaid = true});
        },
        101);
}

TEST_F(BillingBench, SavingAPayment)
{
    ReportRatio("billing: saving a payment, ten years against one",
                InTurns([] { return PaymentTime(10); }, [] { return PaymentTime(1); }, 3), 1.5);
}

TEST_F(BillingBench, OpeningTheInvoiceList)
{
    SkipStartUpQuestions();
    const DateTime today = Now();
    const auto openingTime = [&](int years) {
        SetClock(today);
        OpenLargeBook(years);
        Launch();
        SetClock({today.day.addMonths(-1)}); // a month whose invoices have all been made
        return MedianOf(
            [] {
                const Duration time = TimeOf([] {
                    Menu("Financial", "Invoices, Statements, & Reminders");
                    FinishPainting();
                });
                EXPECT_GT(Front().Grid("grdInvoices").RowCount(), 100);
                Front().Click("cmdClose");
                return time;
            },
            15);
    };
    ReportRatio("billing: opening a month's invoices, ten years against one",
                InTurns([&] { return openingTime(10); }, [&] { return openingTime(1); }, 3), 1.5);
}

} // namespace
} // namespace duzo::bench
