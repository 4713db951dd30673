#include "diary/modJobLists.h"

#include "core/BillingGroups.h"
#include "core/Connection.h"
#include "core/Statuses.h"
#include "core/Tax.h"
#include "diary/modJobs.h"
#include "platform/values/Text.h"

namespace duzo::diary {
namespace {

ListedJob ToListedJob(const Record& row)
{
    return {.id = row["Diary_ID"].As<DiaryID>(),
            .payer = row["Payer"].As<ClientID>(),
            .client = Trim(row["Display_Name"].Text()),
            .scheduled = row["Schedule_Date"].Moment(),
            .status = row["Status"].Text(),
            .description = row["Description"].Text(),
            .price = row["Total_Price"].As<std::optional<Money>>(),
            .tax = row["Total_GST"].Amount(),
            .invoice = row["Invoice_ID"].As<InvoiceID>(),
            .payment = row["Payment_ID"].As<PaymentID>()};
}

template <class... Arguments>
ListedJobs JobsWhere(const std::string& conditionAndOrder, const Arguments&... arguments)
{
    return ExecuteSQL(
               "SELECT Diary_ID, " + kPayerOfClient +
                   " AS Payer, Display_Name, Schedule_Date, Diary.Status, Description, Total_Price, "
                   "Total_GST, Invoice_ID, Payment_ID FROM Diary JOIN Clients USING (Client_ID) WHERE " +
                   conditionAndOrder,
               arguments...)
        .Map(ToListedJob);
}

std::string StatusIs(JobChoice choice)
{
    static const std::map<JobChoice, std::string> conditions{{JobChoice::All, "LIKE 'J%'"},
                                                             {JobChoice::Uncancelled, "<> 'JC'"},
                                                             {JobChoice::NotDone, "= 'J'"},
                                                             {JobChoice::Done, "IN " + kDoneJobs},
                                                             {JobChoice::Cancelled, "= 'JC'"}};
    return "Diary.Status " + conditions.at(choice);
}

void ShareAmongLines(Money amount, DiaryID job)
{
    const auto lines = std::ssize(LinesOf(job));
    if (lines == 0)
        return;
    const Money share = amount.ShareInCents(1, lines);
    ExecuteSQL("UPDATE Diary_Services SET Price = ?, GST = ? WHERE Diary_ID = ?", share, GSTComponent(share),
               job);
}

} // namespace

ListedJobs JobsIn(DateRange days, JobChoice choice)
{
    return JobsWhere(StatusIs(choice) +
                         " AND Schedule_Date BETWEEN ? AND ? ORDER BY Schedule_Date, Diary_ID DESC",
                     days.from, EndOfDay(days.to));
}

ListedJobs JobsOfClient(ClientID client, DateRange days)
{
    return JobsWhere(StatusIs(JobChoice::All) + " AND Client_ID = ? AND Schedule_Date BETWEEN ? AND ? "
                                                "ORDER BY Schedule_Date DESC, Diary_ID",
                     client, days.from, EndOfDay(days.to));
}

ListedJobs JobsBilledTo(ClientID payer, DateRange days)
{
    return JobsWhere(
        "Client_ID IN " + kClientsBilledTo + " AND Diary.Status IN " + kUncancelledJobs +
            " AND Schedule_Date BETWEEN ?2 AND ?3 ORDER BY Display_Name, Schedule_Date, Diary_ID",
        payer, days.from, EndOfDay(days.to));
}

ListedJobs DoneJobsBilledTo(ClientID payer)
{
    return JobsWhere("Client_ID IN " + kClientsBilledTo + " AND " + StatusIs(JobChoice::Done) +
                         " ORDER BY Display_Name, Schedule_Date DESC, Diary_ID",
                     payer);
}

JobTotals TotalsOf(const ListedJobs& jobs)
{
    return {.price = Sum(jobs, &ListedJob::PriceOrZero), .tax = Sum(jobs, &ListedJob::tax)};
}

void PutJobsOnInvoice(const std::vector<DiaryID>& jobs, InvoiceID invoice)
{
    Transaction transaction;
    for (const DiaryID job : jobs)
        RequireChange(ExecuteSQL("UPDATE Diary SET Invoice_ID = ? WHERE Diary_ID = ?", invoice, job));
    transaction.Commit();
}

void ShareAmongJobs(Money amount, const std::vector<DiaryID>& jobs)
{
    Transaction transaction;
    for (const DiaryID job : jobs) {
        const Money share = amount.ShareInCents(1, std::ssize(jobs));
        ShareAmongLines(share, job);
        SetJobPrice(job, share);
    }
    transaction.Commit();
}

} // namespace duzo::diary
