#pragma once

#include "core/PrintChoices.h"
#include "reports/modReport.h"

namespace duzo::reports {

/// Revenue and expenses by account, and the net result, by the accounting method of the business.
void PrintProfitLoss(Report& report, DateRange period, Prices prices);

} // namespace duzo::reports
