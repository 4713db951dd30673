#pragma once

#include "reports/modClientsToPrint.h"
#include "reports/modReport.h"

namespace duzo::reports {

/// The payments made in a period by the clients of lstClientsToPrint; as a summary, only the totals of their
/// groups. By account, the amounts are those of the jobs that were paid for.
void PrintPayments(Report& report, DateRange period, PaymentOrder order, bool summaryOnly);

} // namespace duzo::reports
