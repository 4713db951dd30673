#include "core/Balances.h"

#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "core/Statuses.h"

#include <set>

namespace duzo {
namespace {

const std::string kGroup = "(SELECT Client_ID AS Member FROM " + kClientsBilledTo + ")";

Money GroupBalance(ClientID payer)
{
    static const std::string sql = "SELECT (SELECT SUM(Amount) FROM Payments WHERE Client_ID IN " +
                                   kClientsPayingInto +
                                   "), "
                                   "SUM((SELECT SUM(Total_Price) FROM Diary WHERE Client_ID = Member AND " +
                                   kAddsToABalance + ")) FROM " + kGroup;
    const Record sums = ExecuteSQL(sql, payer)[0];
    return sums[0].Amount() - sums[1].Amount();
}

DateTime OldestUnpaidJob(ClientID payer)
{
    static const std::string sql =
        "SELECT MIN((SELECT MIN(Schedule_Date) FROM Diary WHERE Client_ID = Member AND Status = ?2 AND " +
        kIsUnpaidJob + ")) FROM " + kGroup;
    return ExecuteSQL(sql, payer, DiaryStatus::JobDone).Scalar().Moment();
}

// A balance that is right already is not written again, so that merely looking costs no trip to the disk.
void StoreBalance(ClientID client, Money balance, const DateTime& debtorSince)
{
    ExecuteSQL("UPDATE Clients SET Account_Balance = ?2, Debtor_Since = ?3 "
               "WHERE Client_ID = ?1 AND (Account_Balance IS NOT ?2 OR Debtor_Since IS NOT ?3)",
               client, balance, debtorSince);
}

void Recompute(ClientID payer)
{
    const Money balance = GroupBalance(payer);
    StoreBalance(payer, balance, balance.IsNegative() ? OldestUnpaidJob(payer) : DateTime{});
}

} // namespace

ClientBillingInfo GetClientStatusAndBillingClient(ClientID client)
{
    const auto row =
        ExecuteSQL("SELECT " + kPayerOfClient + " AS Payer, Status FROM Clients WHERE Client_ID = ?", client)
            .First();
    return row ? ClientBillingInfo{client, (*row)["Payer"].As<ClientID>(), (*row)["Status"].Text()}
               : ClientBillingInfo{client};
}

ClientID AccountPaidInto(ClientID client)
{
    return ExecuteSQL("SELECT " + kAccountPaidInto + " FROM Clients WHERE Client_ID = ?", client)
        .Scalar()
        .As<ClientID>();
}

void RecomputeAmountOwing(ClientID client)
{
    Transaction transaction;
    // Up the chain of payers, because a payer that gains its first site takes its payments away from its own.
    std::set<ClientID> done;
    while (client && done.insert(client).second) {
        Recompute(client);
        client = GetClientStatusAndBillingClient(client).billingClient;
    }
    transaction.Commit();
}

void RecomputeBilledClients()
{
    Transaction transaction;
    for (const ClientID payer :
         ExecuteSQL("SELECT Client_ID FROM Clients WHERE " + kHoldsABalance).List<ClientID>())
        Recompute(payer);
    transaction.Commit();
}

Money AmountOwing(ClientID client)
{
    return -ExecuteSQL("SELECT Account_Balance FROM Clients WHERE Client_ID = ?", client).Scalar().Amount();
}

} // namespace duzo
