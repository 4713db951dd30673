#pragma once

#include "reports/modReport.h"

namespace duzo::reports {

/// The services done in a period for each client of lstClientsToPrint; as a summary, only their totals.
void PrintWorkDoneForClients(Report& report, DateRange period, bool summaryOnly);

} // namespace duzo::reports
