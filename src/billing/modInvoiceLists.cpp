#include "billing/modInvoiceLists.h"

#include "billing/modBilledClients.h"
#include "core/Connection.h"

namespace duzo::billing {

std::vector<ListedInvoice> InvoicesGenerated(const DateRange& period, InvoiceFilter filter)
{
    const std::string wanted =
        filter == InvoiceFilter::All
            ? "Invoices.Statement_Type <> 'Statement'"
            : "Invoices.Statement_Type = 'Monthly' AND Clients.Statement_Type = 'Monthly' AND " +
                  kActivePayer;
    return ExecuteSQL("SELECT Invoice_ID, Display_Name, Generation_Date, Invoice_Description, Total_Amount, "
                      "Invoice_Number, IsPaid FROM Invoices JOIN Clients USING (Client_ID) "
                      "WHERE Generation_Date BETWEEN ? AND ? AND " +
                          wanted + " ORDER BY Generation_Date DESC, Display_Name, Invoice_ID",
                      period.from, EndOfDay(period.to))
        .Map([](const Record& row) {
            return ListedInvoice{.id = row["Invoice_ID"].As<InvoiceID>(),
                                 .client = row["Display_Name"].Text(),
                                 .generated = row["Generation_Date"].Date(),
                                 .description = row["Invoice_Description"].Text(),
                                 .amount = row["Total_Amount"].As<std::optional<Money>>(),
                                 .number = row["Invoice_Number"].Text(),
                                 .paid = row["IsPaid"].Flag()};
        });
}

void SetInvoicesToPrint(const std::vector<InvoiceID>& invoices)
{
    Transaction transaction;
    ExecuteSQL("DELETE FROM lstInvoicesToPrint");
    for (const InvoiceID invoice : invoices)
        ExecuteSQL("INSERT INTO lstInvoicesToPrint (Invoice_ID) VALUES (?)", invoice);
    transaction.Commit();
}

} // namespace duzo::billing
