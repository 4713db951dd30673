#include "clients/modClientHistory.h"

#include "billing/modPayments.h"
#include "clients/modClients.h"
#include "core/Balances.h"
#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "core/Statuses.h"
#include "platform/system/Clock.h"
#include "platform/values/Text.h"

#include <set>

namespace duzo::clients {
namespace {

ClientJob JobIn(const Record& row)
{
    return {.id = row["Diary_ID"].As<DiaryID>(),
            .site = row["Display_Name"].Text(),
            .date = row["Schedule_Date"].Moment(),
            .status = row["Status"].Text(),
            .description = row["Description"].Text(),
            .notes = row["Notes"].Text(),
            .price = row["Total_Price"].As<std::optional<Money>>(),
            .payment = row["Payment_ID"].As<PaymentID>(),
            .invoiceNumber = row["Invoice_Number"].Text()};
}

/// `selection` narrows and orders the entries; its ?2 is the moment.
std::vector<ClientJob> ListJobs(ClientID client, JobsOf whose, const std::string& selection, DateTime moment)
{
    const std::string clients = whose == JobsOf::Client ? "(?1)" : kClientsBilledTo;
    return ExecuteSQL("SELECT d.Diary_ID, c.Display_Name, d.Schedule_Date, d.Status, d.Description, d.Notes, "
                      "d.Total_Price, d.Payment_ID, i.Invoice_Number "
                      "FROM Diary d JOIN Clients c ON c.Client_ID = d.Client_ID "
                      "LEFT JOIN Invoices i ON i.Invoice_ID = d.Invoice_ID WHERE d.Client_ID IN " +
                          clients + " AND " + selection,
                      client, moment)
        .Map(JobIn);
}

ClientInvoice InvoiceIn(const Record& row)
{
    return {.id = row["Invoice_ID"].As<InvoiceID>(),
            .number = row["Invoice_Number"].Text(),
            .description = row["Invoice_Description"].Text(),
            .statementType = row["Statement_Type"].Text(),
            .total = row["Total_Amount"].Amount(),
            .generated = row["Generation_Date"].Date()};
}

ClientPayment PaymentIn(const Record& row)
{
    return {.id = row["Payment_ID"].As<PaymentID>(),
            .date = row["Payment_Date"].Moment(),
            .amount = row["Amount"].Amount(),
            .tax = row["GST_Included"].As<std::optional<Money>>(),
            .method = row["Payment_Method"].Text()};
}

} // namespace

std::vector<ClientJob> ListFutureJobs(ClientID client, JobsOf whose)
{
    return ListJobs(client, whose,
                    "d.Schedule_Date >= ?2 AND d.Status NOT IN " + kDoneJobs +
                        " AND d.Status NOT IN ('JC', 'VD', 'VC') ORDER BY d.Schedule_Date, d.Diary_ID",
                    {Today()});
}

std::vector<ClientJob> ListPastJobs(ClientID client, JobsOf whose)
{
    return ListJobs(client, whose,
                    "(d.Schedule_Date < ?2 OR d.Status IN " + kDoneJobs +
                        ") ORDER BY d.Schedule_Date DESC, d.Diary_ID",
                    Now());
}

Money TotalOfDoneJobs(const std::vector<ClientJob>& jobs)
{
    return Sum(jobs, [](const ClientJob& job) {
        return job.price && IsDoneJob(job.status) ? job.price->RoundedHalfAwayFromZero() : Money();
    });
}

std::optional<QString> StatusOfDiaryEntry(DiaryID entry)
{
    const auto row = ExecuteSQL("SELECT Status FROM Diary WHERE Diary_ID = ?", entry).First();
    return row ? std::optional((*row)[0].Text()) : std::nullopt;
}

std::vector<ClientInvoice> ListInvoices(ClientID client)
{
    std::vector<ClientInvoice> invoices;
    QString previousNumber;
    for (const Record& row :
         ExecuteSQL("SELECT * FROM Invoices WHERE Client_ID = ? AND Invoice_Number NOT NULL "
                    "ORDER BY Generation_Date, Invoice_ID",
                    client)) {
        ClientInvoice invoice = InvoiceIn(row);
        if (std::exchange(previousNumber, invoice.number) != invoice.number)
            invoices.push_back(std::move(invoice));
    }
    std::ranges::stable_sort(invoices, std::greater(),
                             [](const ClientInvoice& invoice) { return LeadingNumber(invoice.number); });
    return invoices;
}

std::vector<ClientPayment> ListPayments(ClientID client)
{
    return ExecuteSQL("SELECT Payment_ID, Payment_Date, Amount, GST_Included, Payment_Method FROM Payments "
                      "WHERE Client_ID = ? ORDER BY Payment_Date DESC, Payment_ID",
                      client)
        .Map(PaymentIn);
}

Money TotalOfPayments(const std::vector<ClientPayment>& payments)
{
    return Sum(payments,
               [](const ClientPayment& payment) { return payment.amount.RoundedHalfAwayFromZero(); });
}

void TransferPayments(const std::vector<PaymentID>& payments, ClientID receiver)
{
    Transaction transaction;
    if (!ClientExists(receiver))
        throw RecordGone();
    std::set<ClientID> affected{receiver};
    for (const PaymentID payment : payments) {
        affected.insert(billing::PayerOf(payment));
        ExecuteSQL("UPDATE Payments SET Client_ID = ? WHERE Payment_ID = ?", receiver, payment);
    }
    for (const ClientID client : affected)
        RecomputeAmountOwing(client);
    transaction.Commit();
}

} // namespace duzo::clients
