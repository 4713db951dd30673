#include "setup/modBankAccounts.h"

#include "core/Connection.h"

namespace duzo::setup {

std::vector<BankAccount> ListBankAccounts()
{
    return ExecuteSQL("SELECT * FROM Bank_Accounts ORDER BY Bank_Account_Name, Bank_Account_ID")
        .Map([](const Record& row) {
            return BankAccount{
                .id = row["Bank_Account_ID"].As<BankAccountID>(),
                .name = row["Bank_Account_Name"].Text(),
                .number = row["Bank_Account_Number"].Text(),
            };
        });
}

BankAccountID AddBankAccount(const BankAccount& account)
{
    return ExecuteSQL("INSERT INTO Bank_Accounts (Bank_Account_Name, Bank_Account_Number) VALUES (?, ?)",
                      account.name, account.number)
        .InsertedKey<BankAccountID>();
}

void UpdateBankAccount(const BankAccount& account)
{
    RequireChange(ExecuteSQL("UPDATE Bank_Accounts SET Bank_Account_Name = ?, Bank_Account_Number = ? "
                             "WHERE Bank_Account_ID = ?",
                             account.name, account.number, account.id));
}

void DeleteBankAccount(BankAccountID account)
{
    ExecuteSQL("DELETE FROM Bank_Accounts WHERE Bank_Account_ID = ?", account);
}

} // namespace duzo::setup
