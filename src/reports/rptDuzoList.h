#pragma once

#include "reports/modReport.h"

namespace duzo::reports {

/// The jobs of a period, done or not, day by day.
void PrintDuzoList(Report& report, DateRange period);

} // namespace duzo::reports
