#include "billing/modInvoiceRuns.h"

#include "billing/modBilledClients.h"
#include "billing/modInvoiceJobs.h"
#include "billing/modInvoiceLists.h"
#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "core/InvoiceNumbers.h"
#include "core/Statuses.h"
#include "platform/system/Clock.h"
#include "platform/values/Formats.h"

namespace duzo::billing {
namespace {

/// What an invoice made by a run says, besides its payer and its number.
struct Heading {
    QString type;
    DateRange period;
    DateTime generated;
    QString covers; ///< "March", "12-Mar-2025"
};

InvoiceID MakeInvoice(ClientID payer, const QString& number, const Heading& heading,
                      const std::vector<DiaryID>& jobs)
{
    const auto invoice =
        ExecuteSQL("INSERT INTO Invoices (Client_ID, Made_Out_To, From_Date, To_Date, Generation_Date, "
                   "Invoice_Description, Balance_Carried_Across, Statement_Type, Invoice_Number) "
                   "VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?)",
                   payer, FindBilledClient(payer).value().nameAndAddress + "\n", heading.period.from,
                   heading.period.to, heading.generated, "TAX INVOICE FOR " + heading.covers.toUpper(),
                   heading.type, number)
            .InsertedKey<InvoiceID>();
    AttachJobsToInvoice(invoice, jobs);
    return invoice;
}

QString NameOf(const DateRange& period)
{
    if (period == MonthOf(period.from))
        return FormatDate(period.from, "MMMM");
    return FormatDate(period.from) + " to " + FormatDate(period.to);
}

std::vector<ClientID> MonthlyPayers()
{
    return ExecuteSQL("SELECT Client_ID FROM Clients WHERE Statement_Type = ? AND " + kActivePayer +
                          " ORDER BY Display_Name, Client_ID",
                      StatementType::Monthly)
        .List<ClientID>();
}

void InvoiceTheMonth(ClientID payer, const Heading& heading)
{
    static const std::string sql = "SELECT Diary_ID, Total_Price FROM Diary WHERE Client_ID IN " +
                                   kClientsBilledTo +
                                   " AND Schedule_Date BETWEEN ?2 AND ?3 AND Status IN ('JD', 'JU', 'JP') "
                                   "AND Invoice_ID IS NULL";
    const RecordSet jobs = ExecuteSQL(sql, payer, heading.period.from, EndOfDay(heading.period.to));
    if (jobs.empty())
        return;
    const QString number = GetNextInvoiceNumber();
    if (!Sum(jobs, [](const Record& job) { return job["Total_Price"].Amount(); }).IsZero())
        MakeInvoice(payer, number, heading, jobs.List<DiaryID>());
}

RecordSet JobsInvoicedSingly(const DateRange& period)
{
    static const std::string sql =
        "SELECT Diary_ID, Invoice_ID, Schedule_Date, Payer FROM Diary JOIN Clients USING (Client_ID) "
        "JOIN (SELECT Client_ID AS Payer, Display_Name AS Payer_Name FROM Clients WHERE Statement_Type = ? "
        "AND " +
        kActivePayer + ") ON Payer = " + kPayerOfClient +
        " WHERE Schedule_Date BETWEEN ? AND ? AND Diary.Status IN " + kUncancelledJobs +
        " ORDER BY Payer_Name, Payer, Schedule_Date, Diary_ID";
    return ExecuteSQL(sql, StatementType::WithJob, period.from, EndOfDay(period.to));
}

InvoiceID InvoiceTheJob(const Record& job, const DateRange& period)
{
    const Heading heading{.type = StatementType::WithJob,
                          .period = period,
                          .generated = Now(),
                          .covers = FormatDate(job["Schedule_Date"].Date())};
    return MakeInvoice(job["Payer"].As<ClientID>(), GetNextInvoiceNumber(), heading,
                       {job["Diary_ID"].As<DiaryID>()});
}

} // namespace

void RunMonthlyInvoices(const DateRange& period, QDate generated)
{
    const Heading heading{
        .type = StatementType::Monthly, .period = period, .generated = {generated}, .covers = NameOf(period)};
    Transaction transaction;
    for (const ClientID payer : MonthlyPayers())
        InvoiceTheMonth(payer, heading);
    ExecuteSQL("UPDATE infSystem SET Last_Monthly_Invoice_Ending = ?", period.to);
    transaction.Commit();
}

void RunPerJobInvoices(const DateRange& period)
{
    Transaction transaction;
    std::vector<InvoiceID> invoices;
    for (const Record& job : JobsInvoicedSingly(period)) {
        const Value& invoice = job["Invoice_ID"];
        invoices.push_back(invoice.IsNull() ? InvoiceTheJob(job, period) : invoice.As<InvoiceID>());
    }
    SetInvoicesToPrint(invoices);
    transaction.Commit();
}

} // namespace duzo::billing
