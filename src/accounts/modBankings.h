#pragma once

#include "accounts/modTakings.h"
#include "platform/values/ListItem.h"

namespace duzo::accounts {

/// One deposit into one of the business's bank accounts, as it is stored.
struct Banking {
    BankingID id;
    BankAccountID account;
    QDate day;
    Money cashBanked;
    Money cashUnbanked;
    Money totalBanked;
};

/// A banking as the user has prepared it. Its cheques count by their ticks; its cash and its cards count
/// as the user states them.
struct Deposit {
    BankingID banking; ///< empty for a new one
    BankAccountID account;
    QDate day;
    Money cashBanked;
    Money cashUnbanked;
    Money cardsBanked;
    Takings listed;
};

/// In order of name, with the account's key as the data.
ListItems BankAccountChoices();

/// Newest first.
std::vector<Banking> ListBankings();

/// Whether the cash banked is that of all listed payments, ticked or not.
bool BanksAllCash(const Deposit& deposit);

/// Stores the banking, links the ticked payments to it and returns the others to those that await banking.
/// Refuses when a ticked payment has been banked, changed or deleted since it was listed.
BankingID SaveBanking(const Deposit& deposit);

/// Its payments await banking again.
void DeleteBanking(BankingID banking);

} // namespace duzo::accounts
