#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

#include <vector>

namespace duzo::accounts {

/// A cheque that the business wrote for a purchase, and has not yet seen on a bank statement.
struct OpenCheque {
    PurchaseID purchase;
    QString number;
    QString supplier; ///< empty when the supplier has been deleted
    DateTime written;
    Money amount;
};

/// Oldest first.
std::vector<OpenCheque> ListOpenCheques();
void MarkChequesCleared(const std::vector<PurchaseID>& purchases);

} // namespace duzo::accounts
