#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

namespace duzo::billing {

struct ListedInvoice {
    InvoiceID id;
    QString client;
    QDate generated;
    QString description;
    std::optional<Money> amount;
    QString number;
    bool paid = false;
};

enum class InvoiceFilter {
    All,           ///< but for statements
    MonthlyClients ///< the monthly invoices of those who are still billed monthly
};

/// The latest first, then by client.
std::vector<ListedInvoice> InvoicesGenerated(const DateRange& period, InvoiceFilter filter);

/// Hands these, and no others, to the next printing of invoices, statements or reminders.
void SetInvoicesToPrint(const std::vector<InvoiceID>& invoices);

} // namespace duzo::billing
