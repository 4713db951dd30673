#include "reports/modJobsByDay.h"

#include "core/Connection.h"
#include "platform/values/Formats.h"

namespace duzo::reports {

RecordSet EntriesByDay(DateRange period, const std::string& statuses)
{
    return ExecuteSQL(R"(
        SELECT Schedule_Date, Display_Name, Street_Number, Street, Suburb, Post_Code, Phone_1,
               Diary.Status, Description, Total_Price
        FROM Diary JOIN Clients USING (Client_ID)
        WHERE Schedule_Date BETWEEN ? AND ? AND Diary.Status IN )" +
                          statuses + " ORDER BY Schedule_Date, Display_Name, Diary_ID",
                      period.from, EndOfDay(period.to));
}

void AddEntriesByDay(Document& document, const RecordSet& entries,
                     const std::function<QStringList(const Record&)>& cellsOf)
{
    Money dayTotal;
    for (const Records& day : GroupBy(entries, "Schedule_Date")) {
        if (!dayTotal.IsZero()) {
            AddTotalRow(document, {"Total", FormatCurrency(dayTotal)});
            AddBlankRow(document);
        }
        AddGroupHeading(document, FormatDate(day.front()["Schedule_Date"].Date(), "dddd MMMM dd, yyyy"));
        for (const Record& entry : day)
            document.AddRow(cellsOf(entry));
        dayTotal = SumOf(day, "Total_Price");
    }
    AddTotalRow(document, {"Total", FormatCurrency(dayTotal)});
    AddTotalRow(document, {"Grand Total", FormatCurrency(SumOf(entries, "Total_Price"))});
}

} // namespace duzo::reports
