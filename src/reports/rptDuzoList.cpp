#include "reports/rptDuzoList.h"

#include "core/Statuses.h"
#include "reports/modJobsByDay.h"

namespace duzo::reports {

namespace {

QStringList JobCells(const Record& job)
{
    return {job["Display_Name"].Text(), AddressLine(job),
            job["Phone_1"].Text(),      IsDoneJob(job["Status"].Text()) ? "Job DONE" : "Job NOT DONE",
            job["Description"].Text(),  AmountText(job["Total_Price"])};
}

} // namespace

void PrintDuzoList(Report& report, DateRange period)
{
    Document& document = StartDocument(report, "Duzo List.doc", "Duzo list");
    StoreHeadings(document, "List Of Duzo from " + PeriodText(period));
    document.StartTable({LeftColumn(1.5_in), LeftColumn(1.75_in), LeftColumn(1_in), LeftColumn(1_in),
                         LeftColumn(1_in), RightColumn(1_in)});
    document.AddRow({"Client", "Address", "Phone", "Job status", "Job Description", "Price"}).AsTitles();
    AddEntriesByDay(document, EntriesByDay(period, kUncancelledJobs), JobCells);
    document.EndTable();
    StoreBreak(document);
}

} // namespace duzo::reports
