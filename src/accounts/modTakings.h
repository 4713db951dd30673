#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

#include <vector>

// The payments received, as the bank takes them.

namespace duzo::accounts {

struct BankablePayment {
    PaymentID id;
    DateTime received;
    QString client;
    Money amount; ///< in the whole cents that a bank takes
    QString chequeNumber;
    bool linkedToDeletedBanking = false;
    bool ticked = false; ///< it is part of the deposit
};

/// Newest first, and within a day in order of client.
using BankablePayments = std::vector<BankablePayment>;

/// A payment by any other method, such as an adjustment, is never banked.
struct Takings {
    BankablePayments cash;
    BankablePayments cheques;
    BankablePayments cards; ///< and electronic payments
};

/// A banking's own payments, all ticked. With no key, those that await banking, none ticked.
Takings TakingsOf(BankingID banking);

Money TotalOf(const BankablePayments& payments);
Money SumTickedAmounts(const BankablePayments& payments);
Money SumUntickedAmounts(const BankablePayments& payments);

} // namespace duzo::accounts
