#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

#include <QStringList>

namespace duzo::billing {

struct ListedPayment {
    PaymentID id;
    QString payer; ///< empty when the client has gone
    DateTime received;
    std::optional<Money> amount;
    QString method;
    QStringList revenueAccounts;
    Money jobsAmount; ///< the service lines of the jobs that it pays for

    /// Whether the two amounts read the same, to the cent.
    bool MatchesItsJobs() const;
};

/// By payer, the latest first.
std::vector<ListedPayment> PaymentsReceived(const DateRange& period);
/// The latest first.
std::vector<ListedPayment> PaymentsMadeBy(ClientID payer);
/// Those that the other clients billed to it made towards its balance, the latest first.
std::vector<ListedPayment> PaymentsMadeBySitesOf(ClientID payer);

struct PaymentTotals {
    Money amount;
    Money withoutAccount; ///< of the payments that have no revenue account
    Money jobsAmount;
};

PaymentTotals TotalsOf(const std::vector<ListedPayment>& payments);

} // namespace duzo::billing
