#include "reports/rptOverdueDuzo.h"

#include "reports/modJobsByDay.h"

namespace duzo::reports {

namespace {

constexpr auto kOpenEntries = "('J', 'Q', 'V')";

QStringList EntryCells(const Record& entry)
{
    return {entry["Display_Name"].Text(), AddressLine(entry), entry["Phone_1"].Text(),
            entry["Description"].Text(), AmountText(entry["Total_Price"])};
}

} // namespace

void PrintOverdueDuzo(Report& report, DateRange period)
{
    Document& document = StartDocument(report, "Overdue Duzo.doc", "Overdue Duzo");
    StoreHeadings(document, "List Of Overdue Duzo from " + PeriodText(period));
    document.StartTable(
        {LeftColumn(2_in), LeftColumn(2_in), LeftColumn(1_in), LeftColumn(1.25_in), RightColumn(1_in)});
    document.AddRow({"Client", "Address", "Phone", "Job Description", "Price"}).AsTitles();
    AddEntriesByDay(document, EntriesByDay(period, kOpenEntries), EntryCells);
    document.EndTable();
    StoreBreak(document);
}

} // namespace duzo::reports
