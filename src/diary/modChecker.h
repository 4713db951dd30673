#pragma once

#include "billing/modPaymentLists.h"
#include "diary/modJobLists.h"

// Setting the stored amounts owing beside the jobs and payments that they should follow from.

namespace duzo::diary {

struct StoredBalance {
    ClientID client;
    QString status;
    QString name;
    bool paysForItself = false;
    QString payerName;
    Money owing; ///< by the payer
};

/// Every client, whatever its status, by name.
std::vector<StoredBalance> StoredBalances();

struct Audit {
    ListedJobs jobs; ///< the done jobs that the client is billed for
    std::vector<billing::ListedPayment> ownPayments;
    std::vector<billing::ListedPayment> sitePayments; ///< made by the other clients that it pays for
    Money jobsAmount;
    Money paymentsAmount;

    std::size_t PaymentCount() const { return ownPayments.size() + sitePayments.size(); }
    Money Owing() const { return jobsAmount - paymentsAmount; }
};

Audit AuditOf(ClientID client);

} // namespace duzo::diary
