#include "maintenance/modRecalculation.h"

#include "core/Connection.h"
#include "core/Globals.h"

namespace duzo::maintenance {
namespace {

std::int64_t LinkEntriesToBudgets(const Record& period)
{
    // An entry whose account has no budget is marked with -1.
    const std::string budget = "IFNULL((SELECT Budget FROM OfPeriod WHERE Account = GL_Account_ID), -1)";
    return ExecuteSQL(R"(WITH OfPeriod (Account, Budget) AS MATERIALIZED (
                             SELECT GL_Account_ID, MIN(Budget_ID) FROM Budgets WHERE Budget_Period_ID = ?
                             GROUP BY GL_Account_ID)
                         UPDATE General_Ledger_Entries SET Budget_ID = )" +
                          budget + " WHERE Entry_Date BETWEEN ? AND ? AND Budget_ID IS NOT " + budget,
                      period["Budget_Period_ID"], period["Starting_Date"],
                      EndOfDay(period["Ending_Date"].Date()))
        .Changes();
}

std::int64_t TotalActuals()
{
    return ExecuteSQL(R"(
        UPDATE Budgets SET Actual = Totals.Booked
        FROM (SELECT Budget_ID, IFNULL(Booked, 0) AS Booked
              FROM Budgets JOIN Budget_Periods USING (Budget_Period_ID)
              LEFT JOIN (SELECT Budget_ID, SUM(GL_Amount) AS Booked FROM General_Ledger_Entries
                         GROUP BY Budget_ID) USING (Budget_ID)) AS Totals
        WHERE Totals.Budget_ID = Budgets.Budget_ID AND IFNULL(Actual, 0) <> Totals.Booked)")
        .Changes();
}

struct TaxColumn {
    std::string table;
    std::string name;
    std::string taxedAmount; ///< as SQL; 0 for what is exempt
};

// SQL has no rounding to even, so the tax is worked out here.
void Recalculate(const TaxColumn& column)
{
    const std::string update = "UPDATE " + column.table + " SET " + column.name + " = ? WHERE rowid = ?";
    for (const Record& row :
         ExecuteSQL("SELECT rowid, " + column.taxedAmount + ", " + column.name + " FROM " + column.table)) {
        const Value tax = row[1].IsNull() ? Value() : SQLValue(gGSTRate.UnroundedPartOf(row[1].Amount()));
        if (tax != row[2])
            ExecuteSQL(update, tax, row[0]);
    }
}

} // namespace

std::int64_t RecalculateBudgets()
{
    Transaction transaction;
    std::int64_t repairs = 0;
    for (const Record& period : ExecuteSQL("SELECT * FROM Budget_Periods ORDER BY Budget_Period_ID"))
        repairs += LinkEntriesToBudgets(period);
    // Only now: an entry of a later period may have pointed at an earlier period's budget.
    repairs += TotalActuals();
    transaction.Commit();
    return repairs;
}

void RecalculateTax()
{
    const TaxColumn columns[] = {
        {"Payments", "GST_Included", "IIF(Tax_Exempt, 0, Amount)"},
        {"Purchases", "GST_Included", "IIF(Tax_Exempt, 0, Amount)"},
        {"Diary", "Total_GST", "Total_Price"},
        {"Diary_Services", "GST", "Price"},
        {"General_Ledger_Entries", "GST_Included",
         R"(IIF(Payment_ID IN (SELECT Payment_ID FROM Payments WHERE Tax_Exempt)
                OR Purchase_ID IN (SELECT Purchase_ID FROM Purchases WHERE Tax_Exempt), 0, GL_Amount))"},
        {"Invoices", "Total_GST", "Total_Amount"},
        {"Invoice_Items", "Item_GST", "Item_Amount"},
    };
    Transaction transaction;
    for (const TaxColumn& column : columns)
        Recalculate(column);
    transaction.Commit();
}

void UpdateRevenueAccounts()
{
    const std::string paidLines = R"( FROM Payments JOIN Diary USING (Payment_ID)
                                      JOIN Diary_Services ON Diary_Services.Diary_ID = Diary.Diary_ID
                                      JOIN Services USING (Service_ID) )";
    Transaction transaction;
    ExecuteSQL(R"(INSERT INTO General_Ledger_Entries (Entry_Date, Payment_ID, GL_Account_ID, GL_Amount)
                  SELECT Payment_Date, Payment_ID, Default_GL_Account_ID, Price)" +
               paidLines + R"(
                  WHERE NOT EXISTS (SELECT 1 FROM General_Ledger_Entries WHERE Payment_ID = Payments.Payment_ID)
                  ORDER BY Diary_Service_ID)");

    const std::string account = "SELECT Default_GL_Account_ID" + paidLines +
                                R"(WHERE Payment_ID = General_Ledger_Entries.Payment_ID
                                   AND Default_GL_Account_ID <> 0 ORDER BY Diary_Service_ID)";
    ExecuteSQL("UPDATE General_Ledger_Entries SET GL_Account_ID = (" + account +
               ") WHERE IFNULL(GL_Account_ID, 0) = 0 AND EXISTS (" + account + ")");
    transaction.Commit();
}

} // namespace duzo::maintenance
