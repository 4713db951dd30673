#include "BillingBook.h"

#include "billing/modInvoiceJobs.h"
#include "billing/modInvoiceLists.h"
#include "billing/modInvoiceOptions.h"
#include "billing/modInvoices.h"

namespace duzo::billing {
namespace {

using Invoices = BookTest;
using testing::ElementsAre;

TEST_F(Invoices, ASaveMovesThePeriodOnlyOfAnInvoiceThatHasNoneOfItsOwn)
{
    const auto client = AddClient("Ng");
    const auto byHand = AddInvoice(client, {});
    const auto byRun = AddInvoice(client, {}, {{"From_Date", kMarch.from}});
    for (const InvoiceID id : {byHand, byRun}) {
        Invoice invoice = FindInvoice(id).value();
        invoice.generated = Moment("2025-04-02");
        SaveInvoice(invoice, {});
    }
    EXPECT_EQ(RowOf(byHand)["From_Date"].Date(), Day("2025-04-02"));
    EXPECT_EQ(RowOf(byHand)["To_Date"].Date(), Day("2025-04-02"));
    EXPECT_EQ(RowOf(byRun)["From_Date"].Date(), kMarch.from);
    EXPECT_EQ(RowOf(byRun)["To_Date"].Date(), Today());
    EXPECT_EQ(RowOf(byRun)["Generation_Date"].Date(), Day("2025-04-02"));
}

TEST_F(Invoices, OneThatHasGoneIsNeitherSavedNorGivenJobs)
{
    const auto client = AddClient("Ng");
    const auto job = AddDoneJob(client, "2025-03-04", 55_dollars);

    EXPECT_THROW(SaveInvoice({.id = InvoiceID(9), .client = client}, {.showsNextJob = true}), RecordGone);
    EXPECT_THROW(AttachJobsToInvoice(InvoiceID(9), {job}), RecordGone);

    EXPECT_FALSE(FindBilledClient(client)->options.showsNextJob);
    EXPECT_FALSE(InvoiceOf(job));
}

TEST_F(Invoices, EveryRowThatCarriesTheKeyIsListedAndAMovedJobChangesBothTotals)
{
    const auto client = AddClient("Ng");
    const auto own = AddDoneJob(client, "2025-03-04", 55_dollars);
    const auto orphan = AddDoneJob(AddSite("Abel", ClientID(99)), "2025-03-05", 11_dollars);
    const auto first = AddInvoice(client, {own, orphan});
    const auto second = AddInvoice(client, {});
    EXPECT_THAT(JobsAttachedTo(first),
                ElementsAre(testing::Field(&AttachedJob::id, orphan), testing::Field(&AttachedJob::id, own)));

    AttachJobsToInvoice(second, {own});

    EXPECT_EQ(TotalOf(first), 11_dollars);
    EXPECT_EQ(TotalOf(second), 55_dollars);
}

TEST_F(Invoices, DeletingOneDetachesItsJobsAndMakesOnlyTheInvoicedOnesDoneWhenAsked)
{
    const auto client = AddClient("Ng");
    for (const auto& [jobs, status] :
         {std::pair(InvoicedJobs::StayInvoiced, "JI"), std::pair(InvoicedJobs::BecomeDone, "JD")}) {
        const auto invoiced = AddJob(client, "2025-03-04", 55_dollars, {{"Status", "JI"}});
        const auto notDone = AddJob(client, "2025-03-18", 55_dollars);
        const auto invoice = AddInvoice(client, {invoiced, notDone});
        InsertRow("Invoice_Items", {{"Invoice_ID", invoice}});

        DeleteInvoice(invoice, jobs);

        EXPECT_EQ(StatusOf(invoiced), status);
        EXPECT_EQ(StatusOf(notDone), "J");
        EXPECT_EQ(CountRows("Invoices") + CountRows("Invoice_Items") + CountBrokenInvoices(), 0);
    }
}

TEST_F(Invoices, TheListLeavesOutStatementsAndCanKeepToThoseStillBilledMonthly)
{
    const auto monthly = AddMonthlyClient("Bell");
    const auto former = AddClient("Amos");
    const auto ofMonthly = AddInvoice(monthly, {}, {{"Statement_Type", "Monthly"}});
    const auto ofFormer = AddInvoice(former, {}, {{"Statement_Type", "Monthly"}});
    const auto latest = AddInvoice(monthly, {}, {{"Generation_Date", Moment("2025-03-31 23:59:30")}});
    AddInvoice(monthly, {}, {{"Statement_Type", "Statement"}});
    AddInvoice(monthly, {}, {{"Statement_Type", std::nullopt}});
    AddInvoice(monthly, {}, {{"Generation_Date", Day("2025-04-01")}});

    const auto is = [](InvoiceID invoice) { return testing::Field(&ListedInvoice::id, invoice); };
    EXPECT_THAT(InvoicesGenerated(kMarch, InvoiceFilter::All),
                ElementsAre(is(latest), is(ofFormer), is(ofMonthly)));
    EXPECT_THAT(InvoicesGenerated(kMarch, InvoiceFilter::MonthlyClients), ElementsAre(is(ofMonthly)));
}

TEST_F(Invoices, EarlierNotesAreOfferedOnceEachWithTheGeneralNoteLast)
{
    for (const char* note : {"Thanks", "", "pay soon", "THANKS", "Thanks"})
        AddInvoice(AddClient("Ng"), {}, {{"Invoice_Notes", note}});

    EXPECT_EQ(InvoiceNoteChoices(), QStringList({"pay soon", "Thanks", "THANKS", ""}));
}

} // namespace
} // namespace duzo::billing
