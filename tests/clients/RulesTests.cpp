#include "billing/modDebtors.h"
#include "billing/modPayments.h"
#include "clients/modClientHistory.h"
#include "clients/modClientLists.h"
#include "clients/modClientServices.h"
#include "core/Localities.h"
#include "scheduling/DiaryEntries.h"
#include "support/book/Book.h"

#include <random>

namespace duzo::clients {
namespace {

using testing::ElementsAre;
using ClientRules = BookTest;

template <class Item, class Projection>
auto Each(const std::vector<Item>& items, Projection field)
{
    std::vector<std::decay_t<std::invoke_result_t<Projection, const Item&>>> fields;
    std::ranges::transform(items, std::back_inserter(fields), field);
    return fields;
}

void BillTo(ClientID client, ClientID payer)
{
    Client changed = *FindClient(client);
    changed.billing.payer = payer;
    SaveClient(changed);
}

TEST_F(ClientRules, BalancesSurviveAnyMixOfPayersTransfersAndDeletes)
{
    std::mt19937 random(5);
    for (int step = 0; step < 400; ++step) {
        while (CountRows("Clients") < 6)
            AddBlankClient();
        const auto clients = ExecuteSQL("SELECT Client_ID FROM Clients").List<ClientID>();
        const ClientID one = clients[random() % clients.size()];
        const ClientID other = clients[random() % clients.size()];
        const Money amount = Money::FromCents(random() % 10'000);

        const auto action = random() % 12;
        if (action < 4)
            BillTo(one, other);
        else if (action < 7)
            AddPayment(one, amount, {AddDoneJob(other, "2025-03-04", amount * 2)});
        else if (action < 9)
            TransferPayments(Each(ListPayments(one), &ClientPayment::id), other);
        else if (const auto jobs = ListPastJobs(one, JobsOf::Client); action == 9 && !jobs.empty())
            scheduling::DeleteDiaryEntry(jobs.front().id);
        else if (const auto payments = ListPayments(one); action == 10 && !payments.empty())
            billing::DeletePayment(payments.front().id);
        else if (action == 11)
            DeleteClient(one);

        ASSERT_TRUE(BalancesAreRight()) << "after action " << action << " of step " << step;
        ASSERT_EQ(CountRows("Clients WHERE Billing_Client_ID NOT IN (SELECT Client_ID FROM Clients) "
                            "OR Is_Billed_To <> (Billing_Client_ID = Client_ID)"),
                  0);
    }
}

TEST_F(ClientRules, APayerThatIsHandedToAnotherStaysADebtorForItsSites)
{
    const auto agent = AddClient("Agent");
    AddDoneJob(AddSite("Flat 1", agent), "2025-03-04", 10_dollars);
    AddDoneJob(agent, "2025-03-05", 200_dollars);

    BillTo(agent, AddClient("Owner"));

    using namespace billing;
    EXPECT_THAT(Each(OpenAccounts(Standing::Debtor, Accounts::All), &OpenAccount::owing),
                ElementsAre(10_dollars, 200_dollars));
}

TEST_F(ClientRules, DeletingAClientLeavesOnlyItsInvoicesAndQuotesOrNothingAtAll)
{
    const auto agent = AddClient("Agent");
    const auto site = AddSite("Flat 1", agent);
    const auto siteJob = AddDoneJob(site, "2025-02-03", 30_dollars);
    AddInvoice(agent, {AddDoneJob(agent, "2025-03-04", 50_dollars)});
    InsertRow("General_Ledger_Entries", {{"Payment_ID", AddPayment(agent, 30_dollars, {siteJob})}});
    InsertRow("Client_Services", {{"Client_ID", agent}});
    InsertRow("Quotes", {{"Client_ID", agent}});
    {
        const auto refusal = RefuseStatement("DELETE ON Payments");
        EXPECT_THROW(DeleteClient(agent), Failure);
        EXPECT_EQ(CountRows("Clients, Diary, Client_Services"), 2 * 2 * 1);
    }

    DeleteClient(agent);

    for (const char* table : {"Payments", "General_Ledger_Entries", "Client_Services"})
        EXPECT_EQ(CountRows(table), 0) << table;
    for (const char* table :
         {"Clients", "Diary WHERE Payment_ID IS NULL", "Diary_Services", "Invoices", "Quotes"})
        EXPECT_EQ(CountRows(table), 1) << table;
    EXPECT_EQ(AmountOwing(site), 30_dollars);
    EXPECT_EQ(FindClient(site)->billing.debtorSince, Day("2025-02-03"));
}

TEST_F(ClientRules, NothingIsWrittenForADeletedClient)
{
    const Client gone = *FindClient(AddClient("Gone"));
    const auto payment = AddPayment(AddClient("Ng"), 5_dollars);
    DeleteClient(gone.id);

    EXPECT_THROW(SaveClient(gone), RecordGone);
    EXPECT_THROW(AddClientService(gone.id, LoadClientServices(gone.id)), RecordGone);
    EXPECT_THROW(TransferPayments({payment}, gone.id), RecordGone);
    EXPECT_EQ(CountRows("Client_Services"), 0);
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(ClientRules, SavingACancelledClientCancelsOnlyItsOwnOpenJobs)
{
    const auto client = AddClient("Ng", {{"Status", "CANCELLED"}});
    AddJob(client, "2025-01-01", 5_dollars);
    AddJob(client, "2025-06-01", 5_dollars);
    AddDoneJob(client, "2025-01-02", 5_dollars);
    AddJob(client, "2025-06-02", 5_dollars, {{"Status", "V"}});
    AddJob(AddSite("Flat 1", client), "2025-06-01", 5_dollars);

    SaveClient(*FindClient(client));

    EXPECT_THAT(ExecuteSQL("SELECT Status FROM Diary ORDER BY Diary_ID").List<QString>(),
                ElementsAre("JC", "JC", "JD", "V", "J"));
}

TEST_F(ClientRules, AnEntryIsPastOrFutureByItsDayAndStatus)
{
    const struct {
        const char* day;
        const char* status;
        bool past, future;
    } cases[] = {
        {"2025-03-11", "J", true, false},   {"2025-03-12", "J", true, true},
        {"2025-03-13", "QP", false, true},  {"2025-03-13", "JI", true, false},
        {"2025-03-13", "JC", false, false}, {"2025-03-13", "VD", false, false},
    };
    for (const auto& [day, status, past, future] : cases) {
        SCOPED_TRACE(std::string(day) + " " + status);
        const auto client = AddClient("Ng");
        AddJob(client, day, 5_dollars, {{"Status", status}});
        EXPECT_EQ(ListPastJobs(client, JobsOf::Client).size(), past);
        EXPECT_EQ(ListFutureJobs(client, JobsOf::Client).size(), future);
    }
}

TEST_F(ClientRules, InvoicesAreListedOnceByNumberHighestFirst)
{
    const auto client = AddClient("Ng");
    for (const char* number : {"100", "9", "9", "", "10", "9"})
        AddInvoice(client, {}, {{"Invoice_Number", number}});

    EXPECT_THAT(Each(ListInvoices(client), &ClientInvoice::number), ElementsAre("100", "10", "9", "9"));
}

TEST_F(ClientRules, EachSuburbIsOfferedOnceAsItsFirstClientHasIt)
{
    AddClient("A", {{"Suburb", "Kew"}, {"Post_Code", "k3101"}});
    AddClient("B", {{"Suburb", "KEW"}, {"Post_Code", "3000"}});
    AddClient("C", {{"Suburb", SQL("")}, {"Post_Code", "9999"}});
    AddClient("D", {{"Suburb", "Box Hill"}});

    EXPECT_THAT(ClientLocalities(), ElementsAre(Locality{"Box Hill", ""}, Locality{"Kew", "K3101"}));
}

} // namespace
} // namespace duzo::clients
