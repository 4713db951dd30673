#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

#include <QStringList>

namespace duzo::accounts {

/// An expense paid to a supplier. For its split over the expense accounts, see modExpenseLines.h.
struct Purchase {
    PurchaseID id;
    SupplierID supplier;
    QString item;
    Money cost; ///< tax included
    std::optional<Money> tax;
    bool taxExempt = false;
    DateTime purchased;
    QString notes;
    QString invoiceNumber;
    QString method;
    QString chequeNumber;

    bool capital = false;
    QString serialNumber;
    QString model;
    std::optional<double> depreciation; ///< in percent
};

std::optional<Purchase> FindPurchase(PurchaseID purchase);

/// Adds it when it has no key, and gives its item and date to all of its expense lines. Whether its cheque
/// has been cleared is left as it is.
PurchaseID SavePurchase(const Purchase& purchase);

/// With its expense lines.
void DeletePurchase(PurchaseID purchase);

/// Each item once, in alphabetical order.
QStringList ItemsBoughtFrom(SupplierID supplier);

} // namespace duzo::accounts
