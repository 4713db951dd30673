#include "BillingBook.h"

#include "billing/modInvoiceJobs.h"
#include "billing/modInvoiceRuns.h"
#include "billing/modInvoices.h"
#include "billing/modPaymentJobs.h"
#include "billing/modPaymentLists.h"
#include "billing/modPayments.h"

#include <QRandomGenerator>

namespace duzo::billing {
namespace {

using Payments = BookTest;
using testing::ElementsAre;

TEST_F(Payments, ASaveStampsOnlyItsOwnLedgerLinesAndADeleteTakesThemAlong)
{
    const auto client = AddClient("Ng");
    const auto job = AddDoneJob(client, "2025-03-04", 55_dollars);
    const auto invoice = AddInvoice(client, {job});
    Payment payment = FindPayment(AddPayment(client, 55_dollars, {job})).value();
    for (const PaymentID id : {payment.id, AddPayment(client, 5_dollars)})
        InsertRow("General_Ledger_Entries", {{"Payment_ID", id}, {"GL_Amount", 55_dollars}});

    payment.amount = 20_dollars;
    payment.notes = "Part";
    SavePayment(payment, {.marksInvoicesPaid = true});
    EXPECT_EQ(CountRows("General_Ledger_Entries WHERE GL_Entry_Description = 'Part' AND GL_Amount = 550000 "
                        "AND Entry_Date = '2025-03-12 00:00:00'"),
              1);
    EXPECT_EQ(AmountOwing(client), 30_dollars);

    DeletePayment(payment.id);
    EXPECT_EQ(CountRows("General_Ledger_Entries"), 1);
    EXPECT_FALSE(PaymentOf(job));
    EXPECT_EQ(AmountOwing(client), 50_dollars);
    EXPECT_TRUE(FindInvoice(invoice)->paid);
}

TEST_F(Payments, ASaveThatFailsWritesNothing)
{
    const auto client = AddClient("Ng");
    const auto job = AddJob(client, "2025-03-04", 55_dollars);

    EXPECT_THROW(SavePayment({.id = PaymentID(9), .payer = client}, {.paysJob = job}), RecordGone);
    const auto refusal = RefuseStatement("UPDATE ON Clients");
    EXPECT_THROW(SavePayment({.payer = client, .amount = 5_dollars}, {.paysJob = job}), DatabaseFailure);

    EXPECT_EQ(CountRows("Payments"), 0);
    EXPECT_EQ(StatusOf(job), "J");
}

TEST_F(Payments, TheListNamesEachAccountOnceAndComparesAmountsToTheCent)
{
    const auto client = AddClient("Ng");
    const auto job = AddDoneJob(client, "2025-03-04", 10.004_dollars);
    for (const char* name : {"Lawn mowing", "Lawn", "Lawn mowing"}) {
        const auto account = InsertRow("General_Ledger_Accounts", {{"GL_Account_Name", name}});
        const auto service = AddService("Work", {{"Default_GL_Account_ID", account}});
        InsertRow("Diary_Services", {{"Diary_ID", job}, {"Service_ID", service}, {"Price", 5_dollars}});
    }
    AddPayment(client, 25_dollars, {job});
    AddPayment(ClientID(99), 7_dollars, {}, {{"Payment_Date", Moment("2025-03-31 23:59:30")}});
    AddPayment(client, 1_dollars, {}, {{"Payment_Date", Day("2025-04-01")}});

    const std::vector<ListedPayment> listed = PaymentsReceived(kMarch);

    ASSERT_EQ(listed.size(), 2u);
    EXPECT_FALSE(listed[0].MatchesItsJobs());
    EXPECT_TRUE(listed[1].MatchesItsJobs());
    EXPECT_EQ(listed[1].revenueAccounts, QStringList({"Lawn mowing", "Lawn"}));
    EXPECT_EQ(TotalsOf(listed).amount, 32_dollars);
    EXPECT_EQ(TotalsOf(listed).withoutAccount, 7_dollars);
}

TEST_F(Payments, TheJobsOfferedAreThoseOfThePayersGroupWithItsOwnFirst)
{
    const auto payer = AddClient("Ng");
    const auto own = AddDoneJob(payer, "2025-01-07", 55_dollars);
    const auto dangling = AddDoneJob(payer, "2025-02-04", 55_dollars, {{"Payment_ID", 99}});
    const auto future = AddJob(AddSite("Shop", payer), "2025-06-03", 55_dollars);
    AddJob(payer, "2025-03-04", 55_dollars, {{"Status", "JC"}});
    AddDoneJob(AddClient("Other", {{"Billing_Client_ID", 0}}), "2025-03-04", 55_dollars);
    const auto payment = AddPayment(payer, 55_dollars, {own});

    const auto is = [](DiaryID job, PaymentID paidBy) {
        return testing::AllOf(testing::Field(&PayableJob::id, job),
                              testing::Field(&PayableJob::payment, paidBy));
    };
    EXPECT_THAT(JobsPayableBy(payment), ElementsAre(is(own, payment), is(future, {}), is(dangling, {})));
    EXPECT_THAT(JobsPayableBy(PaymentID(99)), ElementsAre());
}

class RandomTrading : public BookTest {
protected:
    RandomTrading()
    {
        const auto monthly = AddMonthlyClient("Monthly");
        const auto perJob = AddClient("Per job");
        const auto agent = AddSite("Agent", monthly);
        const std::vector clients{monthly,
                                  perJob,
                                  agent,
                                  AddSite("Flat", agent),
                                  AddSite("Shop", perJob),
                                  AddMonthlyClient("Unlinked", {{"Billing_Client_ID", std::nullopt}})};
        const std::array statuses{"J", "JD", "JD", "JC", "JU"};
        for (int i = 0; i < 120; ++i)
            AddJob(clients[mRandom.bounded(6)], DateTime{AnyDay()}.StoredText(), AnyAmount(),
                   {{"Status", statuses[mRandom.bounded(5)]}});
    }

    template <class ID>
    ID Any(const std::string& table)
    {
        const auto keys = ExecuteSQL("SELECT rowid FROM " + table).List<ID>();
        return keys.empty() ? ID() : keys[mRandom.bounded(static_cast<int>(keys.size()))];
    }
    QDate AnyDay() { return kMarch.from.addDays(mRandom.bounded(31)); }
    Money AnyAmount() { return Money::FromCents(mRandom.bounded(20'000)); }
    Payment AnyPayment(PaymentID id)
    {
        return {.id = id, .payer = Any<ClientID>("Clients"), .amount = AnyAmount()};
    }

    void DoAnything()
    {
        const auto job = Any<DiaryID>("Diary");
        const auto invoice = Any<InvoiceID>("Invoices");
        const auto payment = Any<PaymentID>("Payments");
        const std::vector<std::function<void()>> commands{
            [&] {
                RunMonthlyInvoices({AnyDay(), AnyDay()}, Today());
            },
            [&] {
                RunPerJobInvoices({AnyDay(), AnyDay()});
            },
            [&] { SaveInvoice({.client = Any<ClientID>("Clients")}, {}, job); },
            [&] { invoice ? AttachJobsToInvoice(invoice, {job}) : RemoveJobFromInvoice(job); },
            [&] { RemoveJobFromInvoice(job); },
            [&] { DeleteInvoice(invoice, InvoicedJobs::BecomeDone); },
            [&] { SavePayment(AnyPayment({}), {.paysJob = job, .marksInvoicesPaid = true}); },
            [&] { SavePayment(AnyPayment(payment)); },
            [&] { SetPaymentOfJob(job, payment); },
            [&] { DeletePayment(payment); },
        };
        commands[mRandom.bounded(static_cast<int>(commands.size()))]();
    }

private:
    QRandomGenerator mRandom{7};
};

TEST_F(RandomTrading, KeepsEveryBalanceAndEveryInvoiceTotalRight)
{
    const Transaction sparesTheDisk;
    for (int step = 0; step < 500; ++step) {
        DoAnything();
        ASSERT_TRUE(BalancesAreRight()) << "step " << step;
        ASSERT_EQ(CountBrokenInvoices(), 0) << "step " << step;
    }
}

} // namespace
} // namespace duzo::billing
