#pragma once

#include <QDate>

namespace duzo {

/// Replaces gHolidays with the recurring holidays and those of this year onwards; in January, last year's
/// too.
void LoadHolidaysIntoArray();

/// By gHolidays alone: a holiday just written to the table counts after the next load.
bool IsHoliday(QDate day);

/// The day itself, or the first after it that is no holiday. Throws after a year of holidays.
QDate NextNonHolidayDate(QDate day);

} // namespace duzo
