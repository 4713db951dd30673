#pragma once

#include "core/Keys.h"
#include "platform/values/Money.h"

namespace duzo::billing {

/// A client that can be billed, and whose stored balance is not 0.
struct OpenAccount {
    ClientID client;
    QString name;
    QString status;
    QString phone;
    Money owing; ///< negative for a creditor
};

enum class Standing { Debtor, Creditor };

enum class Accounts {
    All,
    Current ///< active clients, billing addresses and bad debtors
};

/// In order of name.
std::vector<OpenAccount> OpenAccounts(Standing standing, Accounts which);

} // namespace duzo::billing
