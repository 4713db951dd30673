#include "reports/rptDailyDiaryTotals.h"

#include "core/Connection.h"
#include "core/Statuses.h"
#include "platform/values/Formats.h"
#include "reports/modGrouping.h"

namespace duzo::reports {

namespace {

constexpr int kDaysInWeek = 7;

RecordSet DailyTotals(DateRange period)
{
    return ExecuteSQL(R"(
        SELECT date(Schedule_Date) AS Day, COUNT(*) AS Jobs, SUM(Total_Price) AS Total
        FROM Diary JOIN Clients USING (Client_ID)
        WHERE Schedule_Date BETWEEN ? AND ? AND Diary.Status IN )" +
                          kUncancelledJobs + R"(
        GROUP BY Day ORDER BY Day)",
                      period.from, EndOfDay(period.to));
}

int DaysSinceMonday(const Record& day)
{
    return day["Day"].Date().dayOfWeek() - Qt::Monday;
}

QDate MondayOf(const Record& day)
{
    return day["Day"].Date().addDays(-DaysSinceMonday(day));
}

QStringList WeekCells(const Records& week)
{
    QStringList cells(kDaysInWeek);
    for (const Record& day : week)
        cells[DaysSinceMonday(day)] = '\n' + FormatDate(day["Day"].Date(), "dd MMM") + "\n\n" +
                                      AmountText(day["Total"]) + "\n\n" + day["Jobs"].Text();
    return cells;
}

} // namespace

void PrintDailyDiaryTotals(Report& report, DateRange period)
{
    Document& document = StartDocument(report, "Diary Totals.doc", "Diary Total");
    StoreHeadings(document, "Daily Diary Total from " + PeriodTextWithDays(period), PrintDate::Omitted);
    document.StartTable(std::vector(kDaysInWeek, CentredColumn(1_in)));
    document.AddRow({"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        .AsTitles();

    const RecordSet days = DailyTotals(period);
    for (const Records& week : GroupBy(days, MondayOf))
        document.AddRow(WeekCells(week));
    if (days.empty())
        document.AddRow();
    document.EndTable();
    StoreBreak(document);
}

} // namespace duzo::reports
