#pragma once

#include "core/Keys.h"

#include <QString>

#include <vector>

namespace duzo::setup {

struct LedgerAccount {
    GLAccountID id;
    QString type; ///< an AccountType; it never changes
    QString name;
    QString number;
};

/// Those of one type, in order of name.
std::vector<LedgerAccount> ListLedgerAccounts(const QString& type);

/// Whether another account of its type has its number. Any number of accounts may have none.
bool AccountNumberExists(const LedgerAccount& account);

void AddLedgerAccount(const LedgerAccount& account);
void UpdateLedgerAccount(const LedgerAccount& account);
/// Whatever names the account keeps its key.
void DeleteLedgerAccount(GLAccountID account);

} // namespace duzo::setup
