#include "billing/modInvoiceJobs.h"

#include "core/Connection.h"

#include <set>

namespace duzo::billing {
namespace {

/// To no invoice, they are detached.
void MoveJobs(const std::vector<DiaryID>& jobs, InvoiceID destination)
{
    Transaction transaction;
    std::set<InvoiceID> changed;
    for (const DiaryID job : jobs) {
        const InvoiceID former = InvoiceOfJob(job);
        if (former == destination)
            continue;
        ExecuteSQL("UPDATE Diary SET Invoice_ID = ? WHERE Diary_ID = ?", NullIfNone(destination), job);
        changed.insert({former, destination});
    }
    for (const InvoiceID invoice : changed) {
        if (invoice)
            StoreInvoiceTotals(invoice);
    }
    transaction.Commit();
}

} // namespace

InvoiceID InvoiceOfJob(DiaryID job)
{
    return ExecuteSQL("SELECT Invoice_ID FROM Diary WHERE Diary_ID = ?", job).Scalar().As<InvoiceID>();
}

std::vector<AttachedJob> JobsAttachedTo(InvoiceID invoice)
{
    return ExecuteSQL("SELECT Diary_ID, Display_Name, Description, Schedule_Date, Total_Price, Total_GST "
                      "FROM Diary LEFT JOIN Clients USING (Client_ID) WHERE Invoice_ID = ? "
                      "ORDER BY Display_Name, Schedule_Date, Diary_ID",
                      NullIfNone(invoice))
        .Map([](const Record& row) {
            return AttachedJob{.id = row["Diary_ID"].As<DiaryID>(),
                               .client = row["Display_Name"].Text(),
                               .description = row["Description"].Text(),
                               .day = row["Schedule_Date"].Date(),
                               .price = row["Total_Price"].Amount(),
                               .tax = row["Total_GST"].Amount()};
        });
}

InvoiceTotals TotalsOfJobs(InvoiceID invoice)
{
    const Record sums = ExecuteSQL("SELECT SUM(Total_Price), SUM(Total_GST) FROM Diary WHERE Invoice_ID = ?",
                                   NullIfNone(invoice))[0];
    return {.amount = sums[0].Amount(), .tax = sums[1].Amount()};
}

void StoreInvoiceTotals(InvoiceID invoice)
{
    const InvoiceTotals totals = TotalsOfJobs(invoice);
    ExecuteSQL("UPDATE Invoices SET Total_Amount = ?, Total_GST = ? WHERE Invoice_ID = ?", totals.amount,
               totals.tax, invoice);
}

void AttachJobsToInvoice(InvoiceID invoice, const std::vector<DiaryID>& jobs)
{
    if (ExecuteSQL("SELECT 1 FROM Invoices WHERE Invoice_ID = ?", invoice).empty())
        throw RecordGone();
    MoveJobs(jobs, invoice);
}

void RemoveJobFromInvoice(DiaryID job)
{
    MoveJobs({job}, InvoiceID());
}

} // namespace duzo::billing
