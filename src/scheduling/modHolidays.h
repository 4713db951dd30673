#pragma once

#include "core/Keys.h"

#include <QString>

#include <optional>
#include <vector>

// Keeping the table of holidays. Each change also reloads the list that scheduling goes by; jobs that are
// in the diary already are not moved.

namespace duzo::scheduling {

struct Holiday {
    HolidayID id;
    QString dayMonth;        ///< "dd/mm"
    std::optional<int> year; ///< of a one-off holiday
    bool recurring = false;
    QString description;
};

/// That year's own holidays and all that recur, in the order in which they were added.
std::vector<Holiday> HolidaysOf(int year);

/// "01/02" for "1/2": the day comes first in every locale. Nothing when this year has no such day.
std::optional<QString> ParseDayMonth(const QString& text);

void AddHoliday(const Holiday& holiday);
void UpdateHoliday(const Holiday& holiday);
void DeleteHoliday(HolidayID holiday);

} // namespace duzo::scheduling
