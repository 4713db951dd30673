#pragma once

#include "reports/modReport.h"

namespace duzo::reports {

/// The jobs, quote appointments and visits of a period that are still open, day by day.
void PrintOverdueDuzo(Report& report, DateRange period);

} // namespace duzo::reports
