#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

#include <vector>

namespace duzo::accounts {

struct ListedPurchase {
    PurchaseID id;
    DateTime purchased;
    Money amount;
    Money tax;
    QString item;
    QString account; ///< of its expense accounts, the one whose name sorts last
    QString method;
    bool splitAddsUp = false; ///< to its amount and to its tax, in cents
};

struct PurchaseList {
    std::vector<ListedPurchase> purchases;
    Money totalAmount;
    Money totalTax;
};

/// Newest first, and within a day in order of item.
PurchaseList ListPurchases(DateRange days);
/// Newest first.
std::vector<ListedPurchase> PurchasesFrom(SupplierID supplier);

} // namespace duzo::accounts
