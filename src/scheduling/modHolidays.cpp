#include "scheduling/modHolidays.h"

#include "core/Connection.h"
#include "core/Holidays.h"
#include "platform/system/Clock.h"
#include "platform/values/Text.h"

namespace duzo::scheduling {

std::vector<Holiday> HolidaysOf(int year)
{
    return ExecuteSQL("SELECT Hol_ID, Hol_Date, NULLIF(Hol_Year, 0) AS Year, Hol_Recurring, Hol_Description "
                      "FROM Holiday WHERE Hol_Year = ? OR Hol_Recurring ORDER BY Hol_ID",
                      year)
        .Map([](const Record& row) {
            return Holiday{row["Hol_ID"].As<HolidayID>(), row["Hol_Date"].Text(),
                           row["Year"].As<std::optional<int>>(), row["Hol_Recurring"].Flag(),
                           row["Hol_Description"].Text()};
        });
}

std::optional<QString> ParseDayMonth(const QString& text)
{
    const QDate day = QDate::fromString(Trim(text) + "/" + QString::number(Today().year()), "d/M/yyyy");
    return day.isValid() ? std::optional(day.toString("dd/MM")) : std::nullopt;
}

void AddHoliday(const Holiday& holiday)
{
    ExecuteSQL("INSERT INTO Holiday (Hol_Date, Hol_Year, Hol_Recurring, Hol_Description) VALUES (?, ?, ?, ?)",
               holiday.dayMonth, holiday.year, holiday.recurring, holiday.description);
    LoadHolidaysIntoArray();
}

void UpdateHoliday(const Holiday& holiday)
{
    RequireChange(ExecuteSQL("UPDATE Holiday SET Hol_Date = ?, Hol_Year = ?, Hol_Recurring = ?, "
                             "Hol_Description = ? WHERE Hol_ID = ?",
                             holiday.dayMonth, holiday.year.value_or(0), holiday.recurring,
                             holiday.description, holiday.id));
    LoadHolidaysIntoArray();
}

void DeleteHoliday(HolidayID holiday)
{
    ExecuteSQL("DELETE FROM Holiday WHERE Hol_ID = ?", holiday);
    LoadHolidaysIntoArray();
}

} // namespace duzo::scheduling
