#include "diary/modChecker.h"

#include "core/Balances.h"
#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "core/Statuses.h"

namespace duzo::diary {
namespace {

Money PriceInCents(const ListedJob& job)
{
    return job.PriceOrZero().RoundedHalfToEven();
}

Money AmountInCents(const billing::ListedPayment& payment)
{
    return payment.amount.value_or(Money()).RoundedHalfToEven();
}

} // namespace

std::vector<StoredBalance> StoredBalances()
{
    return ExecuteSQL(
               "SELECT Clients.Client_ID, Clients.Status, Clients.Display_Name, "
               "Payer.Client_ID = Clients.Client_ID, Payer.Display_Name, Payer.Account_Balance "
               "FROM Clients LEFT JOIN Clients AS Payer ON Payer.Client_ID = " +
               kPayerOfClient +
               " ORDER BY Clients.Display_Name, Clients.Surname, Clients.First_Name, Clients.Client_ID")
        .Map([](const Record& row) {
            return StoredBalance{.client = row[0].As<ClientID>(),
                                 .status = row[1].Text(),
                                 .name = row[2].Text(),
                                 .paysForItself = row[3].Flag(),
                                 .payerName = row[4].Text(),
                                 .owing = -row[5].Amount()};
        });
}

Audit AuditOf(ClientID client)
{
    Audit audit{.jobs = DoneJobsBilledTo(client),
                .ownPayments = billing::PaymentsMadeBy(client),
                .sitePayments = billing::PaymentsMadeBySitesOf(client)};
    const bool isBillingAddress =
        GetClientStatusAndBillingClient(client).status == ClientStatus::BillingAddress;
    audit.jobsAmount = isBillingAddress ? TotalsOf(audit.jobs).price : Sum(audit.jobs, PriceInCents);
    audit.paymentsAmount = Sum(audit.ownPayments, AmountInCents) + Sum(audit.sitePayments, AmountInCents);
    return audit;
}

} // namespace duzo::diary
