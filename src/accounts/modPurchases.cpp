#include "accounts/modPurchases.h"

#include "core/Connection.h"
#include "platform/values/Text.h"

namespace duzo::accounts {
namespace {

Purchase ToPurchase(const Record& row)
{
    return {
        .id = row["Purchase_ID"].As<PurchaseID>(),
        .supplier = row["Supplier_ID"].As<SupplierID>(),
        .item = row["Description"].Text(),
        .cost = row["Amount"].Amount(),
        .tax = row["GST_Included"].As<std::optional<Money>>(),
        .taxExempt = row["Tax_Exempt"].Flag(),
        .purchased = row["Purchase_Date"].Moment(),
        .notes = row["Notes"].Text(),
        .invoiceNumber = Trim(row["Invoice_Number"].Text()),
        .method = row["Payment_Method"].Text(),
        .chequeNumber = row["Cheque_Number"].Text(),
        .capital = row["Capital"].Flag(),
        .serialNumber = row["Serial_Number"].Text(),
        .model = row["Model"].Text(),
        .depreciation = row["Depreciation"].As<std::optional<double>>(),
    };
}

} // namespace

std::optional<Purchase> FindPurchase(PurchaseID purchase)
{
    const auto row = ExecuteSQL("SELECT * FROM Purchases WHERE Purchase_ID = ?", purchase).First();
    return row ? std::optional(ToPurchase(*row)) : std::nullopt;
}

PurchaseID SavePurchase(const Purchase& purchase)
{
    Transaction transaction;
    const PurchaseID id = purchase.id
                              ? purchase.id
                              : ExecuteSQL("INSERT INTO Purchases DEFAULT VALUES").InsertedKey<PurchaseID>();
    RequireChange(ExecuteSQL(
        R"(UPDATE Purchases SET Supplier_ID = ?, Description = ?, Amount = ?, GST_Included = ?, Tax_Exempt = ?,
               Purchase_Date = ?, Notes = ?, Invoice_Number = ?, Payment_Method = ?, Cheque_Number = ?,
               Capital = ?, Serial_Number = ?, Model = ?, Depreciation = ?
           WHERE Purchase_ID = ?)",
        purchase.supplier, purchase.item, purchase.cost, purchase.tax, purchase.taxExempt, purchase.purchased,
        purchase.notes, Trim(purchase.invoiceNumber), purchase.method, purchase.chequeNumber,
        purchase.capital, purchase.serialNumber, purchase.model, purchase.depreciation, id));
    ExecuteSQL(
        "UPDATE General_Ledger_Entries SET GL_Entry_Description = ?, Entry_Date = ? WHERE Purchase_ID = ?",
        purchase.item, purchase.purchased, id);
    transaction.Commit();
    return id;
}

void DeletePurchase(PurchaseID purchase)
{
    Transaction transaction;
    ExecuteSQL("DELETE FROM Purchases WHERE Purchase_ID = ?", purchase);
    ExecuteSQL("DELETE FROM General_Ledger_Entries WHERE Purchase_ID = ?", purchase);
    transaction.Commit();
}

QStringList ItemsBoughtFrom(SupplierID supplier)
{
    const auto items = ExecuteSQL("SELECT DISTINCT Description FROM Purchases "
                                  "WHERE Supplier_ID = ? AND Description <> '' ORDER BY Description",
                                  supplier)
                           .List<QString>();
    return {items.begin(), items.end()};
}

} // namespace duzo::accounts
