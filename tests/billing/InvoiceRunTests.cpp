#include "BillingBook.h"

#include "billing/modInvoiceRuns.h"
#include "billing/modInvoices.h"
#include "support/faults/FileFaults.h"

namespace duzo::billing {
namespace {

using InvoiceRuns = BookTest;
using testing::ElementsAre;

TEST_F(InvoiceRuns, AMonthlyPayerGetsOneInvoiceForTheDoneJobsOfItsGroup)
{
    const auto payer =
        AddMonthlyClient("O'Hea", {{"Street", "High St"}, {"Suburb", "Kew"}, {"Post_Code", "3101"}});
    const auto site = AddSite("Flat", payer, {{"Status", "Cancelled"}});
    const std::vector taken{
        AddDoneJob(payer, "2025-03-01", 55_dollars),
        AddJob(site, "2025-03-31 23:59:30", 44.50_dollars, {{"Status", "JU"}}),
        AddJob(site, "2025-03-05", 9_dollars,
               {{"Status", "JP"}, {"Total_Price", std::nullopt}, {"Total_GST", std::nullopt}})};
    AddDoneJob(payer, "2025-02-28 23:59:59", 1_dollars);
    AddDoneJob(payer, "2025-04-01", 1_dollars);
    for (const char* status : {"J", "JC", "JI", "VD", "Q"})
        AddJob(payer, "2025-03-10", 1_dollars, {{"Status", status}});
    AddDoneJob(AddClient("With each job"), "2025-03-10", 1_dollars);
    AddDoneJob(AddMonthlyClient("Gone", {{"Status", "Cancelled"}}), "2025-03-10", 1_dollars);

    RunMonthlyInvoices(kMarch, Day("2025-04-02"));
    RunMonthlyInvoices(kMarch, Day("2025-04-03"));

    ASSERT_EQ(CountRows("Invoices"), 1);
    EXPECT_EQ(ExecuteSQL("SELECT Diary_ID FROM Diary WHERE Invoice_ID NOT NULL ORDER BY 1").List<DiaryID>(),
              taken);
    const Record invoice = RowOf(InvoiceOf(taken[0]));
    EXPECT_EQ(invoice["Made_Out_To"], Value(QString("O'Hea\r\n High St\r\nKew 3101\r\n")));
    EXPECT_EQ(invoice["Invoice_Description"].Text(), "TAX INVOICE FOR MARCH");
    EXPECT_EQ(invoice["Total_Amount"].Amount(), 99.50_dollars);
    EXPECT_EQ(invoice["Total_GST"].Amount(), 9.05_dollars);
    EXPECT_EQ(invoice["To_Date"].Moment(), Moment("2025-03-31"));
    EXPECT_EQ(invoice["Generation_Date"].Date(), Day("2025-04-02"));
    EXPECT_EQ(StatusOf(taken[1]), "JU");
    EXPECT_EQ(GetFieldValue("infSystem.Last_Monthly_Invoice_Ending").Date(), kMarch.to);
}

TEST_F(InvoiceRuns, NumbersFollowTheNamesAndAZeroTotalLeavesAGap)
{
    const auto last =
        AddDoneJob(AddMonthlyClient("Dunn", {{"Billing_Client_ID", 0}}), "2025-03-06", 10_dollars);
    const auto free = AddDoneJob(AddMonthlyClient("cole"), "2025-03-06", 0_dollars);
    AddMonthlyClient("Bell");
    const auto first = AddDoneJob(AddMonthlyClient("Amos"), "2025-03-06", 10_dollars);

    RunMonthlyInvoices({Day("2025-03-05"), Day("2025-03-20")}, Today());

    EXPECT_EQ(RowOf(InvoiceOf(first))["Invoice_Number"].Text(), "1");
    EXPECT_FALSE(InvoiceOf(free));
    EXPECT_EQ(RowOf(InvoiceOf(last))["Invoice_Number"].Text(), "3");
    EXPECT_EQ(RowOf(InvoiceOf(last))["Invoice_Description"].Text(),
              "TAX INVOICE FOR 05-MAR-2025 TO 20-MAR-2025");
}

class InterruptedRun : public BookTest {
protected:
    static constexpr int kClients = 300;

    InterruptedRun()
    {
        Transaction transaction;
        for (int i = 0; i < kClients; ++i)
            AddDoneJob(AddMonthlyClient(QString::number(i)), "2025-03-06", 55_dollars);
        transaction.Commit();
    }

    static void ExpectThatAnotherRunFinishesTheMonth()
    {
        EXPECT_EQ(CountRows("Invoices"), 0);
        EXPECT_EQ(CountBrokenInvoices(), 0);
        RunMonthlyInvoices(kMarch, Today());
        EXPECT_EQ(CountRows("Invoices WHERE Total_Amount = 550000"), kClients);
        EXPECT_EQ(CountBrokenInvoices(), 0);
    }
};

TEST_F(InterruptedRun, OneThatFailsLeavesNoPartialInvoice)
{
    {
        const auto refusal = RefuseStatement("UPDATE ON Invoices WHEN NEW.Invoice_Number = '150'");
        EXPECT_THROW(RunMonthlyInvoices(kMarch, Today()), DatabaseFailure);
    }
    ExpectThatAnotherRunFinishesTheMonth();
}

TEST_F(InterruptedRun, OneThatIsStoppedWhileItWritesLeavesNoPartialInvoice)
{
    if (const char* why = WhyNoDiskCanBeFilled())
        GTEST_SKIP() << why << "; a run that the database refuses half way is tested in its place";
    StopWhereTheDatabaseGrows([] { RunMonthlyInvoices(kMarch, Today()); },
                              [] {
                                  EXPECT_EQ(Stored("PRAGMA integrity_check").Text(), "ok");
                                  EXPECT_EQ(CountRows("Invoices"), 0);
                                  EXPECT_EQ(CountBrokenInvoices(), 0);
                              });
    ExpectThatAnotherRunFinishesTheMonth();
}

TEST_F(InterruptedRun, OneThatIsKilledAtARandomMomentLeavesEveryInvoiceOrNone)
{
    // The work is the run and its undoing, each one command, so that every round can meet a run half done.
    const auto undo = [] {
        Transaction transaction;
        while (const auto invoice =
                   Stored("SELECT MIN(Invoice_ID) FROM Invoices").As<std::optional<InvoiceID>>())
            DeleteInvoice(*invoice, InvoicedJobs::BecomeDone);
        transaction.Commit();
    };
    for (int round = 0; round < 10; ++round) {
        KillAtRandomMoment([&] {
            RunMonthlyInvoices(kMarch, Today());
            undo();
        });
        ASSERT_EQ(Stored("PRAGMA integrity_check").Text(), "ok");
        EXPECT_THAT(CountRows("Invoices"), testing::AnyOf(0, kClients));
        EXPECT_EQ(CountBrokenInvoices(), 0);
        undo();
    }
    ExpectThatAnotherRunFinishesTheMonth();
}

TEST_F(InvoiceRuns, ThePerJobRunInvoicesEachUncancelledJobOnceAndPrintsThemAll)
{
    const auto bell = AddClient("Bell");
    const auto amos = AddClient("Amos");
    const auto notDone =
        AddJob(AddSite("Shop", bell), "2025-03-12", 55_dollars, {{"Total_GST", std::nullopt}});
    const auto free = AddDoneJob(bell, "2025-03-12", 0_dollars);
    const auto earlier = AddInvoice(amos, {AddDoneJob(amos, "2025-03-12", 20_dollars)});
    for (const char* status : {"JC", "V", "QP"})
        AddJob(bell, "2025-03-12", 1_dollars, {{"Status", status}});
    AddDoneJob(AddSite("Site", AddMonthlyClient("Monthly")), "2025-03-12", 1_dollars);

    for (int run = 0; run < 2; ++run) {
        RunPerJobInvoices({Today(), Today()});
        EXPECT_EQ(CountRows("Invoices"), 3);
        EXPECT_THAT(InvoicesToPrint(), ElementsAre(earlier, InvoiceOf(notDone), InvoiceOf(free)));
    }
    const Invoice made = FindInvoice(InvoiceOf(notDone)).value();
    EXPECT_EQ(made.client, bell);
    EXPECT_EQ(made.amount, 55_dollars);
    EXPECT_EQ(made.tax, 0_dollars);
    EXPECT_EQ(made.description, "TAX INVOICE FOR 12-MAR-2025");
    EXPECT_EQ(made.generated, Now());
    EXPECT_EQ(StatusOf(notDone), "J");

    RunPerJobInvoices({});
    EXPECT_THAT(InvoicesToPrint(), ElementsAre());
}

} // namespace
} // namespace duzo::billing
