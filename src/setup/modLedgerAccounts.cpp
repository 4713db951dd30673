#include "setup/modLedgerAccounts.h"

#include "core/Connection.h"
#include "platform/values/Text.h"

namespace duzo::setup {

std::vector<LedgerAccount> ListLedgerAccounts(const QString& type)
{
    return ExecuteSQL("SELECT * FROM General_Ledger_Accounts WHERE GL_Account_Type = ? "
                      "ORDER BY GL_Account_Name, GL_Account_ID",
                      type)
        .Map([&type](const Record& row) {
            return LedgerAccount{
                .id = row["GL_Account_ID"].As<GLAccountID>(),
                .type = type,
                .name = row["GL_Account_Name"].Text(),
                .number = row["GL_Account_Number"].Text(),
            };
        });
}

bool AccountNumberExists(const LedgerAccount& account)
{
    return !ExecuteSQL("SELECT 1 FROM General_Ledger_Accounts WHERE GL_Account_Type = ? "
                       "AND TRIM(GL_Account_Number) = ? COLLATE BINARY AND GL_Account_ID <> ?",
                       account.type, Trim(account.number), account.id)
                .empty();
}

void AddLedgerAccount(const LedgerAccount& account)
{
    ExecuteSQL("INSERT INTO General_Ledger_Accounts (GL_Account_Name, GL_Account_Number, GL_Account_Type) "
               "VALUES (?, ?, ?)",
               account.name, account.number, account.type);
}

void UpdateLedgerAccount(const LedgerAccount& account)
{
    RequireChange(ExecuteSQL("UPDATE General_Ledger_Accounts SET GL_Account_Name = ?, GL_Account_Number = ? "
                             "WHERE GL_Account_ID = ?",
                             account.name, account.number, account.id));
}

void DeleteLedgerAccount(GLAccountID account)
{
    ExecuteSQL("DELETE FROM General_Ledger_Accounts WHERE GL_Account_ID = ?", account);
}

} // namespace duzo::setup
