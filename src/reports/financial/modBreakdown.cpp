#include "reports/financial/modBreakdown.h"

#include "core/Connection.h"
#include "core/Globals.h"
#include "platform/values/Text.h"
#include "reports/financial/modTaxedRows.h"

#include <map>

namespace duzo::reports {
namespace {

bool IsAccrual()
{
    return SameText(gAccountingMethod, AccountingMethod::Accrual);
}

// An item is a payment, a job or a purchase. Each query gives one row for each line of an item, or a row
// without a line, and keeps an item's rows together by the order of an index, so that nothing is sorted.
enum Column { ItemKey, ItemAmount, ItemTax, LinesAreBooked, LineAccount, LineAmount, LineTax };

const std::string kPayments = "SELECT Payments.Payment_ID, Amount, " +
                              TaxUnlessExempt("Payments.GST_Included") + R"(, GL_Entry_ID IS NOT NULL,
           IFNULL(GL_Account_ID, Default_GL_Account_ID), IFNULL(GL_Amount, Price), )" +
                              TaxUnlessExempt("IFNULL(Ledger.GST_Included, GST)") + R"(
    FROM Payments LEFT JOIN General_Ledger_Entries AS Ledger USING (Payment_ID)
         LEFT JOIN Diary ON Diary.Payment_ID = IIF(GL_Entry_ID IS NULL, Payments.Payment_ID, NULL)
         LEFT JOIN Diary_Services ON Diary_Services.Diary_ID = Diary.Diary_ID
         LEFT JOIN Services USING (Service_ID)
    WHERE Payment_Date BETWEEN ? AND ? ORDER BY Payment_Date, Payments.Payment_ID)";

const std::string kJobs = R"(
    SELECT Diary_ID, Total_Price, Total_GST, FALSE, Default_GL_Account_ID, Price, GST
    FROM Diary LEFT JOIN Diary_Services USING (Diary_ID) LEFT JOIN Services USING (Service_ID)
    WHERE Schedule_Date BETWEEN ? AND ? AND Status IN )" +
                          kDoneJobs + " ORDER BY Schedule_Date, Sequence, Diary_ID";

const std::string kPurchases = "SELECT Purchase_ID, Amount, " + TaxUnlessExempt("Purchases.GST_Included") +
                               ", TRUE, Ledger.GL_Account_ID, GL_Amount, " +
                               TaxUnlessExempt("Ledger.GST_Included") + R"(
    FROM Purchases LEFT JOIN General_Ledger_Entries AS Ledger USING (Purchase_ID)
    WHERE Purchase_Date BETWEEN ? AND ? ORDER BY Purchase_Date, Purchase_ID)";

struct Line {
    GLAccountID account;
    Money amount;
    Money tax;
};

struct Item {
    std::int64_t key = 0;
    TaxedAmount figures;
    bool linesAreBooked = false; ///< they are ledger lines, not the services of jobs
    std::vector<Line> lines;
};

std::vector<Item> ItemsIn(const RecordSet& rows)
{
    std::vector<Item> items;
    for (const Record& row : rows) {
        if (items.empty() || items.back().key != row[ItemKey].Integer())
            items.push_back({.key = row[ItemKey].Integer(),
                             .figures = {row[ItemAmount].Amount(), row[ItemTax].Amount()},
                             .linesAreBooked = row[LinesAreBooked].Flag()});
        items.back().lines.push_back(
            {row[LineAccount].As<GLAccountID>(), row[LineAmount].Amount(), row[LineTax].Amount()});
    }
    return items;
}

/// Sets one figure of each line to a share of `total` by its `weight`. The shares add up exactly.
void Apportion(Money total, std::vector<Line>& lines, Money Line::*figure, Money Line::*weight)
{
    const Money allWeights = Sum(lines, weight);
    if (allWeights.IsZero())
        return;
    Money weightSoFar;
    Money sharedSoFar;
    for (Line& line : lines) {
        weightSoFar += line.*weight;
        const Money shared = total.Share(weightSoFar.Units(), allWeights.Units());
        line.*figure = shared - std::exchange(sharedSoFar, shared);
    }
}

// A part payment brings each of its jobs a part of the price, but ledger lines stand as they were booked.
// Lines that cover the whole amount take the whole tax too, which may have been rounded differently.
void FitLines(Item& item)
{
    const auto [amount, tax] = item.figures;
    if (!item.linesAreBooked && amount < Sum(item.lines, &Line::amount))
        Apportion(amount, item.lines, &Line::amount, &Line::amount);
    const Money linesTax = Sum(item.lines, &Line::tax);
    if (linesTax != tax && Sum(item.lines, &Line::amount) == amount)
        Apportion(tax, item.lines, &Line::tax, linesTax.IsZero() ? &Line::amount : &Line::tax);
}

/// Gives a breakdown one more account: the one that brings its total to `runningTotal`. Stored taxes can hold
/// fractions of a cent, and rounding the running total instead of each account keeps the column adding up.
void AddAccount(Breakdown& breakdown, const QString& name, const TaxedAmount& runningTotal)
{
    const TaxedAmount total{runningTotal.amount.RoundedHalfAwayFromZero(),
                            runningTotal.tax.RoundedHalfAwayFromZero()};
    const TaxedAmount figures{total.amount - breakdown.total.amount, total.tax - breakdown.total.tax};
    if (!figures.amount.IsZero() || !figures.tax.IsZero())
        breakdown.accounts.push_back({name, figures});
    breakdown.total = total;
}

Breakdown BreakDown(const std::string& query, DateRange period)
{
    TaxedAmount total;
    std::map<GLAccountID, TaxedAmount> byAccount;
    for (Item& item : ItemsIn(ExecuteSQL(query, period.from, EndOfDay(period.to)))) {
        FitLines(item);
        total += item.figures;
        for (const Line& line : item.lines)
            byAccount[line.account] += {line.amount, line.tax};
    }

    Breakdown breakdown;
    TaxedAmount allocated;
    for (const Record& account :
         ExecuteSQL("SELECT GL_Account_ID, GL_Account_Name FROM General_Ledger_Accounts "
                    "WHERE GL_Account_Name IS NOT NULL "
                    "ORDER BY GL_Account_Name, GL_Account_ID")) {
        allocated += byAccount[account["GL_Account_ID"].As<GLAccountID>()];
        AddAccount(breakdown, AccountOf(account), allocated);
    }
    AddAccount(breakdown, kUnallocated, total);
    return breakdown;
}

} // namespace

TaxedAmount& TaxedAmount::operator+=(const TaxedAmount& other)
{
    amount += other.amount;
    tax += other.tax;
    return *this;
}

QString AccountingMethodLine()
{
    return QString("Accounting method: ") +
           (IsAccrual() ? AccountingMethod::Accrual : AccountingMethod::Cash);
}

Breakdown RevenueIn(DateRange period)
{
    return BreakDown(IsAccrual() ? kJobs : kPayments, period);
}

Breakdown ExpensesIn(DateRange period)
{
    return BreakDown(kPurchases, period);
}

} // namespace duzo::reports
