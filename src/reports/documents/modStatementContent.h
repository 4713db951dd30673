#pragma once

#include "reports/documents/modJobLines.h"
#include "reports/documents/modStationery.h"

// What the statements or reminders of one print run say. Both list the invoices in lstInvoicesToPrint,
// client by client; a statement may add the client's history.

namespace duzo::reports {

struct IssuedInvoice {
    QString number;
    QDate date;
    QString description;
    Charge charge;
};

struct ReceivedPayment {
    QDate date;
    std::optional<Money> amount;
};

struct PaymentList {
    std::vector<ReceivedPayment> payments;
    Money total;
};

struct ClientAccount {
    QString madeOutTo; ///< as on the earliest invoice
    std::vector<IssuedInvoice> invoices;
    std::optional<Charge> total; ///< none when the invoices add up to 0

    // On a statement, for a client who asks for them.
    std::optional<JobList> unpaidJobs;
    std::optional<PaymentList> payments;
};

struct AccountRun {
    Prices prices;
    DateRange period; ///< of a statement's history; it selects no invoices
    Letterhead letterhead;
    Notes notes;
    std::vector<ClientAccount> accounts;
    Omissions omissions;
};

AccountRun LoadStatementRun(DateRange period, Prices prices, Rendering rendering);
AccountRun LoadReminderRun(Prices prices, Rendering rendering);

/// "STATEMENT FROM 01-Mar-2025 TO 31-Mar-2025".
QString StatementHeading(DateRange period);

inline constexpr auto kReminderHeading = "REMINDER: Invoice(s) issued but not paid";
/// Unlike TaxTitle, it keeps " inc." for a tax that has no name.
QString ReminderTaxTitle(Prices prices);

} // namespace duzo::reports
