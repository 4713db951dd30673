#include "accounts/modExpenseLines.h"

#include "core/Connection.h"

namespace duzo::accounts {

std::vector<ExpenseLine> ExpenseLinesOf(PurchaseID purchase)
{
    return ExecuteSQL(R"(SELECT GL_Entry_ID, GL_Account_ID, GL_Account_Name, GL_Amount, GST_Included
                         FROM General_Ledger_Entries LEFT JOIN General_Ledger_Accounts USING (GL_Account_ID)
                         WHERE Purchase_ID = ? ORDER BY GL_Entry_ID)",
                      NullIfNone(purchase))
        .Map([](const Record& row) {
            return ExpenseLine{
                .id = row["GL_Entry_ID"].As<GLEntryID>(),
                .account = row["GL_Account_ID"].As<GLAccountID>(),
                .accountName = row["GL_Account_Name"].Text(),
                .amount = row["GL_Amount"].Amount(),
                .tax = row["GST_Included"].As<std::optional<Money>>(),
            };
        });
}

void AddExpenseLine(PurchaseID purchase, const ExpenseLine& line)
{
    RequireChange(ExecuteSQL(
        R"(INSERT INTO General_Ledger_Entries
               (Purchase_ID, GL_Entry_Description, Entry_Date, GL_Account_ID, GL_Amount, GST_Included)
           SELECT Purchase_ID, Description, Purchase_Date, ?, ?, ? FROM Purchases WHERE Purchase_ID = ?)",
        line.account, line.amount, line.tax, purchase));
}

void UpdateExpenseLine(const ExpenseLine& line)
{
    RequireChange(ExecuteSQL("UPDATE General_Ledger_Entries SET GL_Account_ID = ?, GL_Amount = ?, "
                             "GST_Included = ? WHERE GL_Entry_ID = ?",
                             line.account, line.amount, line.tax, line.id));
}

void RemoveExpenseLine(GLEntryID line)
{
    ExecuteSQL("DELETE FROM General_Ledger_Entries WHERE GL_Entry_ID = ?", line);
}

Money TotalOf(const std::vector<ExpenseLine>& lines)
{
    return Sum(lines, &ExpenseLine::amount);
}

bool IsTotalEqual(const std::vector<ExpenseLine>& lines, Money cost)
{
    return Sum(lines, [](const ExpenseLine& line) { return line.amount.RoundedHalfAwayFromZero(); }) ==
           cost.RoundedHalfAwayFromZero();
}

} // namespace duzo::accounts
