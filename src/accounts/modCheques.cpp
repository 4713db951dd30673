#include "accounts/modCheques.h"

#include "core/Connection.h"
#include "core/Statuses.h"

namespace duzo::accounts {

std::vector<OpenCheque> ListOpenCheques()
{
    return ExecuteSQL(R"(SELECT Purchase_ID, Cheque_Number, Supplier_Name, Purchase_Date, Amount
                         FROM Purchases LEFT JOIN Suppliers USING (Supplier_ID)
                         WHERE Payment_Method = ? AND NOT Cheque_Reconciled
                         ORDER BY Purchase_Date, Purchase_ID)",
                      PaymentMethod::Cheque)
        .Map([](const Record& row) {
            return OpenCheque{
                .purchase = row["Purchase_ID"].As<PurchaseID>(),
                .number = row["Cheque_Number"].Text(),
                .supplier = row["Supplier_Name"].Text(),
                .written = row["Purchase_Date"].Moment(),
                .amount = row["Amount"].Amount(),
            };
        });
}

void MarkChequesCleared(const std::vector<PurchaseID>& purchases)
{
    Transaction transaction;
    for (const PurchaseID purchase : purchases)
        ExecuteSQL("UPDATE Purchases SET Cheque_Reconciled = 1 WHERE Purchase_ID = ?", purchase);
    transaction.Commit();
}

} // namespace duzo::accounts
