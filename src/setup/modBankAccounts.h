#pragma once

#include "core/Keys.h"

#include <QString>

#include <vector>

namespace duzo::setup {

/// One of the business's own accounts, into which payments are banked.
struct BankAccount {
    BankAccountID id;
    QString name;
    QString number;
};

/// In order of name.
std::vector<BankAccount> ListBankAccounts();

BankAccountID AddBankAccount(const BankAccount& account);
void UpdateBankAccount(const BankAccount& account);
/// Bankings made into it keep its key.
void DeleteBankAccount(BankAccountID account);

} // namespace duzo::setup
