#include "reports/rptJobSummary.h"

#include "core/Connection.h"
#include "core/Statuses.h"
#include "platform/values/Formats.h"
#include "reports/modGrouping.h"

namespace duzo::reports {

namespace {

RecordSet ServiceLines(DateRange period)
{
    return ExecuteSQL(R"(
        SELECT Schedule_Date, Service, Price, GST
        FROM Diary JOIN Diary_Services USING (Diary_ID) JOIN Services USING (Service_ID)
        WHERE Schedule_Date BETWEEN ? AND ? AND Status IN )" +
                          kUncancelledJobs + R"(
        ORDER BY Schedule_Date, Service, Diary_Service_ID)",
                      period.from, EndOfDay(period.to));
}

template <class Lines>
TableRow& AddSums(Document& document, const QString& label, const Lines& lines)
{
    return document.AddRow(
        {label, FormatCurrency(SumOf(lines, "Price")), FormatCurrency(SumOf(lines, "GST"))});
}

void AddService(Document& document, const QString& service, const Records& lines, bool showDetails)
{
    if (showDetails)
        for (const Record& line : lines)
            document.AddRow({"      " + service, AmountText(line["Price"]), AmountText(line["GST"])});
    TableRow& subtotal = AddSums(document, "   " + service, lines);
    if (showDetails)
        subtotal.Bold();
}

void AddDayTotal(Document& document, QDate day, const Records& lines)
{
    AddSums(document, FormatDate(day) + " total", lines).Bold();
}

} // namespace

void PrintJobSummary(Report& report, DateRange period, bool showDetails)
{
    Document& document = StartDocument(report, "Job Summary.doc", "Job Summary");
    StoreHeadings(document, "Job Summary " + PeriodText(period));
    document.StartTable({LeftColumn(3_in), RightColumn(2_in), RightColumn(2_in)});
    document.AddRow({"Service", "Price", TaxIncludedTitle()}).AsTitles();

    const RecordSet lines = ServiceLines(period);
    const std::vector<Records> days = GroupBy(lines, "Schedule_Date");
    for (const Records& day : days) {
        if (&day != &days.front())
            AddBlankRow(document);
        for (const Records& service : GroupBy(day, "Service"))
            AddService(document, service.front()["Service"].Text(), service, showDetails);
        AddDayTotal(document, day.front()["Schedule_Date"].Date(), day);
    }
    if (days.empty()) {
        AddService(document, {}, {}, showDetails);
        AddDayTotal(document, {}, {});
    }
    AddSums(document, "Grand Total", lines).Bold();
    document.EndTable();
    StoreBreak(document);
}

} // namespace duzo::reports
