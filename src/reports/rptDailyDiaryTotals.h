#pragma once

#include "reports/modReport.h"

namespace duzo::reports {

/// A calendar of the value and number of each day's jobs. Weeks without jobs are left out.
void PrintDailyDiaryTotals(Report& report, DateRange period);

} // namespace duzo::reports
