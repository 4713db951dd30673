#include "billing/modInvoices.h"

#include "billing/modInvoiceJobs.h"
#include "core/Balances.h"
#include "core/Connection.h"
#include "core/Statuses.h"
#include "platform/values/Text.h"

namespace duzo::billing {
namespace {

// An invoice made by hand has no period of its own: its three dates are alike, and move together.
void MovePeriodWithDate(InvoiceID invoice, const DateTime& generated)
{
    ExecuteSQL("UPDATE Invoices SET From_Date = ?2, To_Date = ?2 "
               "WHERE Invoice_ID = ?1 AND From_Date IS Generation_Date AND To_Date IS Generation_Date",
               invoice, generated);
}

InvoiceID WriteInvoice(const Invoice& invoice)
{
    const InvoiceID id =
        invoice.id ? invoice.id : ExecuteSQL("INSERT INTO Invoices DEFAULT VALUES").InsertedKey<InvoiceID>();
    MovePeriodWithDate(id, invoice.generated);
    RequireChange(
        ExecuteSQL("UPDATE Invoices SET Client_ID = ?, Generation_Date = ?, Invoice_Number = ?, "
                   "Statement_Type = ?, Invoice_Description = ?, Made_Out_To = ?, Invoice_Notes = ?, "
                   "IsPaid = ?, Total_Amount = ?, Total_GST = ? WHERE Invoice_ID = ?",
                   invoice.client, invoice.generated, invoice.number, invoice.type, invoice.description,
                   invoice.madeOutTo, invoice.notes, invoice.paid, invoice.amount, invoice.tax, id));
    return id;
}

// A job that was not done yet is charged from now on.
void MarkJobInvoiced(DiaryID job)
{
    const RecordSet invoiced = ExecuteSQL(
        "UPDATE Diary SET Status = ? WHERE Diary_ID = ? RETURNING Client_ID", DiaryStatus::JobInvoiced, job);
    RecomputeAmountOwing(invoiced.Scalar().As<ClientID>());
}

} // namespace

std::optional<Invoice> FindInvoice(InvoiceID invoice)
{
    const RecordSet found = ExecuteSQL("SELECT * FROM Invoices WHERE Invoice_ID = ?", invoice);
    if (found.empty())
        return std::nullopt;
    const Record row = found[0];
    return Invoice{.id = invoice,
                   .client = row["Client_ID"].As<ClientID>(),
                   .generated = row["Generation_Date"].Moment(),
                   .number = Trim(row["Invoice_Number"].Text()),
                   .type = row["Statement_Type"].Text(),
                   .description = row["Invoice_Description"].Text(),
                   .madeOutTo = row["Made_Out_To"].Text(),
                   .notes = Trim(row["Invoice_Notes"].Text()),
                   .paid = row["IsPaid"].Flag(),
                   .amount = row["Total_Amount"].As<std::optional<Money>>(),
                   .tax = row["Total_GST"].As<std::optional<Money>>()};
}

bool IsAcceptableInvoiceNumber(const QString& number)
{
    return LeadingNumber(number) != 0;
}

InvoiceID SaveInvoice(const Invoice& invoice, const InvoicingOptions& options, DiaryID job)
{
    Transaction transaction;
    const InvoiceID id = WriteInvoice(invoice);
    if (job) {
        AttachJobsToInvoice(id, {job});
        MarkJobInvoiced(job);
    }
    SaveInvoicingOptions(invoice.client, options);
    transaction.Commit();
    return id;
}

void DeleteInvoice(InvoiceID invoice, InvoicedJobs jobs)
{
    Transaction transaction;
    if (jobs == InvoicedJobs::BecomeDone)
        ExecuteSQL("UPDATE Diary SET Status = ? WHERE Invoice_ID = ? AND Status = ?", DiaryStatus::JobDone,
                   invoice, DiaryStatus::JobInvoiced);
    ExecuteSQL("DELETE FROM Invoices WHERE Invoice_ID = ?", invoice);
    ExecuteSQL("DELETE FROM Invoice_Items WHERE Invoice_ID = ?", invoice);
    ExecuteSQL("UPDATE Diary SET Invoice_ID = NULL WHERE Invoice_ID = ?", invoice);
    transaction.Commit();
}

void DeleteInvoices(const std::vector<InvoiceID>& invoices)
{
    Transaction transaction;
    for (const InvoiceID invoice : invoices)
        DeleteInvoice(invoice);
    transaction.Commit();
}

} // namespace duzo::billing
