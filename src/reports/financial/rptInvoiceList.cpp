#include "reports/financial/rptInvoiceList.h"

#include "core/Connection.h"
#include "platform/values/Text.h"
#include "reports/financial/modTaxedRows.h"

namespace duzo::reports {
namespace {

std::string SortColumns(InvoiceListOrder order)
{
    if (order == InvoiceListOrder::Date)
        return "From_Date, Display_Name";
    return order == InvoiceListOrder::Client ? "Display_Name, Invoice_Number"
                                             : "Invoice_Number, Display_Name";
}

RecordSet InvoicesGenerated(DateRange period, InvoiceListOrder order)
{
    return ExecuteSQL(R"(
        SELECT Invoice_Number, Display_Name, Done_For, Generation_Date, Invoice_Description,
               Total_Amount AS Amount, Total_GST AS Tax
        FROM Invoices JOIN Clients USING (Client_ID)
        WHERE Invoices.Statement_Type <> 'Statement' AND Generation_Date BETWEEN ? AND ?
        ORDER BY )" + SortColumns(order) +
                          ", Invoice_ID",
                      period.from, EndOfDay(period.to));
}

QStringList InvoiceCells(const Record& invoice)
{
    const QString site = invoice["Done_For"].Text().simplified();
    return {invoice["Invoice_Number"].Text(),
            JoinNonEmpty({invoice["Display_Name"].Text(), site.isEmpty() ? site : "Done for: " + site}, "\n"),
            FormatDate(invoice["Generation_Date"].Date()),
            invoice["Invoice_Description"].Text(),
            AmountText(invoice["Amount"]),
            AmountText(invoice["Tax"])};
}

} // namespace

void PrintInvoiceList(Report& report, DateRange period, InvoiceListOrder order)
{
    Document& document = StartDocument(report, "Invoice List.doc", "Invoice List");
    StoreHeadings(document, "List Of Invoices from " + PeriodText(period));
    document.StartTable({LeftColumn(0.75_in), LeftColumn(1.9_in), LeftColumn(0.85_in), LeftColumn(2_in),
                         RightColumn(0.95_in), RightColumn(0.8_in)});
    document.SetHeaderRow({"Invoice no.", "Client", "Date", "Description", "Amount", TaxIncludedTitle()})
        .AsTitles();

    const RecordSet invoices = InvoicesGenerated(period, order);
    for (const Record& invoice : invoices)
        document.AddRow(InvoiceCells(invoice));
    AddAmountAndTax(document, "Grand Total", invoices);
    document.EndTable();
    StoreBreak(document);
}

} // namespace duzo::reports
