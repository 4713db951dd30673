#include "accounts/modPurchaseLists.h"

#include "core/Connection.h"

namespace duzo::accounts {
namespace {

/// A purchase's amount counts as it is shown, and the sum of its lines as it is reckoned.
bool SameCents(const Value& ofPurchase, const Value& ofLines)
{
    return ofPurchase.Amount().RoundedHalfAwayFromZero() == ofLines.Amount().RoundedHalfToEven();
}

ListedPurchase ToListedPurchase(const Record& row)
{
    return {
        .id = row["Purchase_ID"].As<PurchaseID>(),
        .purchased = row["Purchase_Date"].Moment(),
        .amount = row["Amount"].Amount(),
        .tax = row["GST_Included"].Amount(),
        .item = row["Description"].Text(),
        .account = row["Account"].Text(),
        .method = row["Payment_Method"].Text(),
        .splitAddsUp =
            SameCents(row["Amount"], row["Lines_Amount"]) && SameCents(row["GST_Included"], row["Lines_Tax"]),
    };
}

std::vector<ListedPurchase> PurchasesWhere(const std::string& condition, const auto&... values)
{
    const std::string sql = R"(
        SELECT Purchase_ID, Purchase_Date, Description, Payment_Method, Amount, Purchases.GST_Included,
            MAX(GL_Account_Name) AS Account, SUM(GL_Amount) AS Lines_Amount, SUM(Line.GST_Included) AS Lines_Tax
        FROM Purchases
        LEFT JOIN General_Ledger_Entries AS Line USING (Purchase_ID)
        LEFT JOIN General_Ledger_Accounts AS Ledger ON Ledger.GL_Account_ID = Line.GL_Account_ID
        WHERE )" + condition +
                            " GROUP BY Purchase_ID ORDER BY Purchase_Date DESC, Description, Purchase_ID";
    return ExecuteSQL(sql, values...).Map(ToListedPurchase);
}

} // namespace

PurchaseList ListPurchases(DateRange days)
{
    PurchaseList list{PurchasesWhere("Purchase_Date BETWEEN ? AND ?", days.from, EndOfDay(days.to))};
    list.totalAmount = Sum(list.purchases, &ListedPurchase::amount);
    list.totalTax = Sum(list.purchases, &ListedPurchase::tax);
    return list;
}

std::vector<ListedPurchase> PurchasesFrom(SupplierID supplier)
{
    return PurchasesWhere("Supplier_ID = ?", supplier);
}

} // namespace duzo::accounts
