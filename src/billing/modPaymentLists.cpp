#include "billing/modPaymentLists.h"

#include "billing/modPaymentJobs.h"
#include "core/BillingGroups.h"
#include "core/Connection.h"

namespace duzo::billing {
namespace {

const std::string kPayments = "SELECT Payment_ID, Display_Name, Payment_Date, Amount, Payment_Method "
                              "FROM Payments LEFT JOIN Clients USING (Client_ID) ";

ListedPayment ToListedPayment(const Record& row)
{
    const auto payment = row["Payment_ID"].As<PaymentID>();
    const std::vector<PaidLine> lines = LinesPaidBy(payment);
    return {.id = payment,
            .payer = row["Display_Name"].Text(),
            .received = row["Payment_Date"].Moment(),
            .amount = row["Amount"].As<std::optional<Money>>(),
            .method = row["Payment_Method"].Text(),
            .revenueAccounts = RevenueAccountNames(lines),
            .jobsAmount = TotalOf(lines)};
}

} // namespace

bool ListedPayment::MatchesItsJobs() const
{
    return amount.value_or(Money()).RoundedHalfAwayFromZero() == jobsAmount.RoundedHalfAwayFromZero();
}

std::vector<ListedPayment> PaymentsReceived(const DateRange& period)
{
    return ExecuteSQL(kPayments + "WHERE Payment_Date BETWEEN ? AND ? "
                                  "ORDER BY Display_Name, Payment_Date DESC, Payment_ID",
                      period.from, EndOfDay(period.to))
        .Map(ToListedPayment);
}

std::vector<ListedPayment> PaymentsMadeBy(ClientID payer)
{
    return ExecuteSQL(kPayments + "WHERE Client_ID = ? ORDER BY Payment_Date DESC, Payment_ID", payer)
        .Map(ToListedPayment);
}

std::vector<ListedPayment> PaymentsMadeBySitesOf(ClientID payer)
{
    return ExecuteSQL(kPayments + "WHERE Client_ID <> ?1 AND Client_ID IN " + kClientsPayingInto +
                          " ORDER BY Payment_Date DESC, Payment_ID",
                      payer)
        .Map(ToListedPayment);
}

PaymentTotals TotalsOf(const std::vector<ListedPayment>& payments)
{
    PaymentTotals totals;
    for (const ListedPayment& payment : payments) {
        const Money amount = payment.amount.value_or(Money());
        totals.amount += amount;
        if (payment.revenueAccounts.isEmpty())
            totals.withoutAccount += amount;
        totals.jobsAmount += payment.jobsAmount;
    }
    return totals;
}

} // namespace duzo::billing
