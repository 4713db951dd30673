#pragma once

#include "support/documents/Documents.h"
#include "support/documents/Previews.h"
#include "support/harness/Harness.h"

namespace duzo::accounts {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// The rows of a query, each as its values joined by "|". Amounts are best selected in cents.
inline std::vector<QString> StoredRows(std::string_view sql)
{
    const RecordSet rows = ExecuteSQL(sql);
    return rows.Map([&](const Record& row) {
        QStringList values;
        for (int column = 0; column < std::ssize(rows.Columns()); ++column)
            values << (row[column].IsNull() ? "NULL" : row[column].Text());
        return values.join(u'|');
    });
}

/// The table rows of the report that the report window shows.
inline QStringList ReportRows(const Window& viewer)
{
    return TableRows(DocumentIn(viewer));
}

/// It is Wednesday 12 March 2025. There are two expense accounts, and one supplier, who is paid by card.
class PurchasesTest : public ProgramTest {
protected:
    PurchasesTest() { SetClock(Moment("2025-03-12")); }

    static GLAccountID AddExpenseAccount(const QString& name)
    {
        return Insert<GLAccountID>("General_Ledger_Accounts",
                                   {{"GL_Account_Name", name}, {"GL_Account_Type", AccountType::Expense}});
    }

    PurchaseID AddPurchase(const QString& item, const QString& day, Money cost, ColumnValues more = {}) const
    {
        more.insert(more.begin(), {{"Supplier_ID", garage},
                                   {"Description", item},
                                   {"Purchase_Date", Moment(day)},
                                   {"Amount", cost},
                                   {"GST_Included", gGSTRate.PartOf(cost)}});
        return Insert<PurchaseID>("Purchases", more);
    }

    static void AddLine(PurchaseID purchase, GLAccountID account, Money amount, Money tax)
    {
        InsertRow("General_Ledger_Entries", {{"Purchase_ID", purchase},
                                             {"GL_Account_ID", account},
                                             {"GL_Amount", amount},
                                             {"GST_Included", tax}});
    }

    const GLAccountID fuel = AddExpenseAccount("Fuel");
    const GLAccountID repairs = AddExpenseAccount("Repairs");
    const SupplierID garage = Insert<SupplierID>(
        "Suppliers", {{"Supplier_Name", "Garage"}, {"Payment_Type", "visa"}, {"GL_Account_ID", fuel}});
};

} // namespace duzo::accounts
