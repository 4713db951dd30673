#pragma once

#include "core/Keys.h"
#include "platform/values/Money.h"

#include <vector>

// A purchase's split over the expense accounts: the ledger entries that carry its key.

namespace duzo::accounts {

struct ExpenseLine {
    GLEntryID id;
    GLAccountID account;
    QString accountName; ///< only read; empty when the account has been deleted
    Money amount;        ///< tax included
    std::optional<Money> tax;
};

/// In the order in which they were added.
std::vector<ExpenseLine> ExpenseLinesOf(PurchaseID purchase);

/// It takes the item and the date of the purchase as that is stored.
void AddExpenseLine(PurchaseID purchase, const ExpenseLine& line);
void UpdateExpenseLine(const ExpenseLine& line);
void RemoveExpenseLine(GLEntryID line);

Money TotalOf(const std::vector<ExpenseLine>& lines);
/// Whether the lines, in the cents that they show, add up to the cost.
bool IsTotalEqual(const std::vector<ExpenseLine>& lines, Money cost);

} // namespace duzo::accounts
