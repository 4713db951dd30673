#include "core/Holidays.h"

#include "core/Connection.h"
#include "core/Globals.h"
#include "platform/system/Clock.h"

namespace duzo {

void LoadHolidaysIntoArray()
{
    // The last days of December move their jobs into January.
    const int firstYear = Today().addMonths(-1).year();
    gHolidays =
        ExecuteSQL("SELECT * FROM Holiday WHERE Hol_Year >= ? OR Hol_Recurring ORDER BY Hol_ID", firstYear)
            .Map([](const Record& row) {
                return HolidayEntry{row["Hol_Date"].Text(), row["Hol_Year"].As<int>(),
                                    row["Hol_Recurring"].Flag(), row["Hol_Description"].Text()};
            });
}

bool IsHoliday(QDate day)
{
    if (!day.isValid())
        return false;
    const auto digit = [](int number) { return static_cast<char16_t>(u'0' + number % 10); };
    const int dayOfMonth = day.day();
    const int month = day.month();
    const std::array dayAndMonth{digit(dayOfMonth / 10), digit(dayOfMonth), u'/', digit(month / 10),
                                 digit(month)};
    return std::ranges::any_of(gHolidays, [&](const HolidayEntry& holiday) {
        return holiday.HolDate == QStringView(dayAndMonth.data(), dayAndMonth.size()) &&
               (holiday.Recurring || holiday.HolYear == day.year());
    });
}

QDate NextNonHolidayDate(QDate day)
{
    constexpr int kLongestYear = 366;
    for (int skipped = 0; skipped <= kLongestYear; ++skipped) {
        if (!IsHoliday(day.addDays(skipped)))
            return day.addDays(skipped);
    }
    throw Failure(
        "Every day of a whole year is a holiday, so no job can be placed. Please check the holiday list.");
}

} // namespace duzo
