#pragma once

#include "core/PrintChoices.h"
#include "reports/modReport.h"

namespace duzo::reports {

/// The purchases of a period; by account, their ledger lines instead.
void PrintPurchases(Report& report, DateRange period, PurchaseOrder order);

} // namespace duzo::reports
