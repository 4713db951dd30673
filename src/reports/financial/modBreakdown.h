#pragma once

#include "platform/values/Dates.h"
#include "platform/values/Money.h"

#include <vector>

// A period's revenue and expenses, account by account.

namespace duzo::reports {

struct TaxedAmount {
    Money amount;
    Money tax; ///< within the amount

    TaxedAmount& operator+=(const TaxedAmount& other);
};

/// In whole cents. The accounts add up to the total exactly.
struct Breakdown {
    struct Account {
        QString name;
        TaxedAmount figures;
    };

    std::vector<Account> accounts; ///< by name, then "Unallocated"; none whose figures are 0
    TaxedAmount total;
};

/// "Accounting method: Cash".
QString AccountingMethodLine();

/// By the cash method, the period's payments: each is spread by its ledger lines, or without any by the
/// services of the jobs that it pays for. By the accrual method, the period's done jobs, by their services.
Breakdown RevenueIn(DateRange period);

/// The period's purchases, spread by their ledger lines.
Breakdown ExpensesIn(DateRange period);

} // namespace duzo::reports
