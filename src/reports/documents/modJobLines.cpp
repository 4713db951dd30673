#include "reports/documents/modJobLines.h"

#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "platform/values/Text.h"
#include "reports/modGrouping.h"
#include "reports/modReport.h"

namespace duzo::reports {

namespace {

// A line whose service or client has been deleted is still charged, so it is still listed.
const std::string kLinesOfJobs = R"(
    Diary.Client_ID, Diary.Schedule_Date, Services.Service, Diary_Services.Price, Diary_Services.GST,
    Clients.Display_Name, Clients.Street_Number, Clients.Street, Clients.Suburb, Clients.Post_Code
    FROM Diary JOIN Diary_Services ON Diary_Services.Diary_ID = Diary.Diary_ID
    LEFT JOIN Services ON Services.Service_ID = Diary_Services.Service_ID
    LEFT JOIN Clients ON Clients.Client_ID = Diary.Client_ID )";

/// The unpaid done jobs of the payer ?1 that also meet a condition.
std::string UnpaidJobsQuery(const std::string& condition)
{
    return "SELECT Invoices.Invoice_Number, NULL AS Next_Visit, NULL AS WorkCoverLabel, "
           "NULL AS Work_Cover_Number, " +
           kLinesOfJobs + "LEFT JOIN Invoices ON Invoices.Invoice_ID = Diary.Invoice_ID " + "WHERE " +
           kIsUnpaidJob + " AND Diary.Client_ID IN " + kClientsBilledTo + " AND " + condition +
           " ORDER BY Diary.Client_ID, Invoices.Invoice_Number, Diary.Schedule_Date, Services.Service, "
           "Diary_Services.Diary_Service_ID";
}

SiteJobs SiteOf(const Record& row)
{
    const QString workCover = Trim(row["WorkCoverLabel"].Text() + " : " + row["Work_Cover_Number"].Text());
    return {.name = row["Display_Name"].Text(),
            .street = StreetOf(row),
            .suburb = SuburbOf(row),
            .workCover = workCover == ":" ? QString() : workCover};
}

Charge InvoicedCharge(const Value& price, const Value& tax, Prices prices)
{
    Charge charge = ChargeOf(price, tax, prices);
    if (prices == Prices::ExcludeTax)
        charge.tax = Money();
    return charge;
}

JobList ListOf(const RecordSet& rows, Prices prices, decltype(ChargeOf)* chargeOf)
{
    JobList list;
    for (const Records& group : GroupBy(rows, [](const Record& row) { return row["Client_ID"].Integer(); })) {
        SiteJobs& site = list.sites.emplace_back(SiteOf(group.front()));
        for (const Record& row : group) {
            site.lines.push_back({.invoiceNumber = row["Invoice_Number"].Text(),
                                  .date = row["Schedule_Date"].Date(),
                                  .service = row["Service"].Text(),
                                  .nextJob = row["Next_Visit"].Date(),
                                  .charge = chargeOf(row["Price"], row["GST"], prices)});
            list.total += site.lines.back().charge;
        }
    }
    return list;
}

} // namespace

Charge& Charge::operator+=(const Charge& other)
{
    amount = amount.value_or(Money()) + other.amount.value_or(Money());
    tax = tax.value_or(Money()) + other.tax.value_or(Money());
    return *this;
}

Charge ChargeOf(const Value& price, const Value& tax, Prices prices)
{
    Charge charge{price.As<std::optional<Money>>(), tax.As<std::optional<Money>>()};
    if (prices == Prices::ExcludeTax && !tax.Amount().IsZero())
        charge.amount = price.Amount() - tax.Amount();
    return charge;
}

QString TaxTitle(Prices prices)
{
    return prices == Prices::IncludeTax ? TaxIncludedTitle() : gTaxName;
}

JobList WorkDoneOn(InvoiceID invoice, Prices prices, bool withNextJob)
{
    static const std::string query = R"(
        SELECT NULL AS Invoice_Number, Clients.WorkCoverLabel, Clients.Work_Cover_Number,
            IIF(?2, (SELECT MIN(Later.Schedule_Date) FROM Diary AS Later
                     WHERE Later.Client_ID = Diary.Client_ID AND Later.Schedule_Date > Diary.Schedule_Date
                         AND Later.Status = 'J'), NULL) AS Next_Visit, )" +
                                     kLinesOfJobs + R"(
        WHERE Diary.Invoice_ID = ?1
        ORDER BY Diary.Client_ID, Diary.Schedule_Date, Services.Service, Diary_Services.Diary_Service_ID)";
    return ListOf(ExecuteSQL(query, invoice, withNextJob), prices, InvoicedCharge);
}

JobList UnpaidJobsBesides(InvoiceID invoice, ClientID payer, Prices prices)
{
    static const std::string query = UnpaidJobsQuery("Diary.Invoice_ID IS NOT ?2");
    return ListOf(ExecuteSQL(query, payer, invoice), prices, InvoicedCharge);
}

JobList UnpaidJobsDuring(DateRange period, ClientID payer, Prices prices)
{
    static const std::string query = UnpaidJobsQuery("Diary.Schedule_Date BETWEEN ?2 AND ?3");
    return ListOf(ExecuteSQL(query, payer, period.from, EndOfDay(period.to)), prices, ChargeOf);
}

} // namespace duzo::reports
