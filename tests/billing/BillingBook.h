#pragma once

#include "support/book/Book.h"

// What the billing tests set up and look at.

namespace duzo::billing {

inline const DateRange kMarch = MonthOf(QDate(2025, 3, 1));

inline ClientID AddMonthlyClient(const QString& name, ColumnValues more = {})
{
    more.emplace_back("Statement_Type", StatementType::Monthly);
    return AddClient(name, more);
}

inline Record RowOf(DiaryID job)
{
    return ExecuteSQL("SELECT * FROM Diary WHERE Diary_ID = ?", job).First().value();
}

inline Record RowOf(InvoiceID invoice)
{
    return ExecuteSQL("SELECT * FROM Invoices WHERE Invoice_ID = ?", invoice).First().value();
}

inline InvoiceID InvoiceOf(DiaryID job)
{
    return RowOf(job)["Invoice_ID"].As<InvoiceID>();
}

inline PaymentID PaymentOf(DiaryID job)
{
    return RowOf(job)["Payment_ID"].As<PaymentID>();
}

inline QString StatusOf(DiaryID job)
{
    return RowOf(job)["Status"].Text();
}

inline Money TotalOf(InvoiceID invoice)
{
    return RowOf(invoice)["Total_Amount"].Amount();
}

inline std::vector<InvoiceID> InvoicesToPrint()
{
    return ExecuteSQL("SELECT Invoice_ID FROM lstInvoicesToPrint ORDER BY rowid").List<InvoiceID>();
}

inline std::int64_t LastInvoiceNumber()
{
    return GetFieldValue("infSystem.Invoice_Number").Integer();
}

/// Invoices whose stored totals are not those of their jobs, and jobs that name no invoice.
inline std::int64_t CountBrokenInvoices()
{
    return CountRows("Invoices WHERE (Total_Amount, Total_GST) <> (SELECT IFNULL(SUM(Total_Price), 0), "
                     "IFNULL(SUM(Diary.Total_GST), 0) FROM Diary WHERE Invoice_ID = Invoices.Invoice_ID)") +
           CountRows(
               "Diary WHERE Invoice_ID NOT NULL AND Invoice_ID NOT IN (SELECT Invoice_ID FROM Invoices)");
}

} // namespace duzo::billing
