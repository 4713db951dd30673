#include "reports/financial/rptPurchases.h"

#include "core/Connection.h"
#include "reports/financial/modTaxedRows.h"

namespace duzo::reports {
namespace {

const std::string kDescribed = "SELECT Purchase_Date, Supplier_Name, Description, Payment_Method, ";

RecordSet Purchases(DateRange period, const std::string& sortColumn)
{
    return ExecuteSQL(kDescribed + "Amount, " + TaxUnlessExempt("GST_Included") + R"( AS Tax
        FROM Purchases LEFT JOIN Suppliers USING (Supplier_ID)
        WHERE Purchase_Date BETWEEN ? AND ? ORDER BY )" +
                          sortColumn + ", Purchase_ID",
                      period.from, EndOfDay(period.to));
}

RecordSet LedgerLines(DateRange period)
{
    return ExecuteSQL(kDescribed + "GL_Account_Name, GL_Amount AS Amount, " +
                          TaxUnlessExempt("Ledger.GST_Included") + R"( AS Tax
        FROM Purchases JOIN General_Ledger_Entries AS Ledger USING (Purchase_ID)
             LEFT JOIN General_Ledger_Accounts AS Account ON Account.GL_Account_ID = Ledger.GL_Account_ID
             LEFT JOIN Suppliers USING (Supplier_ID)
        WHERE Purchase_Date BETWEEN ? AND ?
        ORDER BY GL_Account_Name NULLS LAST, Purchase_Date, GL_Entry_ID)",
                      period.from, EndOfDay(period.to));
}

QString SupplierOf(const Record& purchase)
{
    return IfNull(purchase["Supplier_Name"], "No supplier");
}

QStringList PurchaseCells(const Record& purchase)
{
    return {FormatDate(purchase["Purchase_Date"].Date()),
            purchase["Supplier_Name"].Text(),
            purchase["Description"].Text(),
            purchase["Payment_Method"].Text(),
            AmountText(purchase["Amount"]),
            AmountText(purchase["Tax"])};
}

/// Lists the purchases in the chosen order, and gives the rows that it has listed.
RecordSet AddPurchases(Document& document, DateRange period, PurchaseOrder order)
{
    if (order == PurchaseOrder::Date) {
        RecordSet purchases = Purchases(period, "Purchase_Date");
        for (const Record& purchase : purchases)
            document.AddRow(PurchaseCells(purchase));
        return purchases;
    }
    const bool byAccount = order == PurchaseOrder::Account;
    RecordSet rows = byAccount ? LedgerLines(period) : Purchases(period, "Supplier_Name");
    const auto headingOf = byAccount ? AccountOf : SupplierOf;
    for (const Records& group : GroupBy(rows, [&](const Record& row) { return headingOf(row).toUpper(); })) {
        AddGroupHeading(document, headingOf(group.front()));
        for (const Record& row : group)
            document.AddRow(PurchaseCells(row));
        AddAmountAndTax(document, "Sub-Total", group);
    }
    return rows;
}

QString OrderLine(PurchaseOrder order)
{
    if (order == PurchaseOrder::Date)
        return "Order By Purchase date";
    return order == PurchaseOrder::Supplier ? "Order By Supplier" : "Order By Account";
}

} // namespace

void PrintPurchases(Report& report, DateRange period, PurchaseOrder order)
{
    Document& document = StartDocument(report, "Purchases.doc", "Purchases");
    StoreHeadings(document, "Purchases made from " + PeriodText(period) + '\n' + OrderLine(order));
    document.StartTable({LeftColumn(0.85_in), LeftColumn(1.7_in), LeftColumn(1.95_in), LeftColumn(1_in),
                         RightColumn(0.95_in), RightColumn(0.8_in)});
    document.SetHeaderRow({"Date", "Supplier", "Item", "Method", "Amount", TaxIncludedTitle()}).AsTitles();
    const RecordSet listed = AddPurchases(document, period, order);
    AddAmountAndTax(document, "Grand Total", listed);
    document.EndTable();
    StoreBreak(document);
}

} // namespace duzo::reports
