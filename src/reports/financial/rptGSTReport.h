#pragma once

#include "reports/modReport.h"

namespace duzo::reports {

/// The tax collected on sales and paid on purchases, by the accounting method of the business.
void PrintGSTReport(Report& report, DateRange period);

} // namespace duzo::reports
