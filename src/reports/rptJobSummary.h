#pragma once

#include "reports/modReport.h"

namespace duzo::reports {

/// What the jobs of a period are worth, by day and service; with details, line by line.
void PrintJobSummary(Report& report, DateRange period, bool showDetails);

} // namespace duzo::reports
