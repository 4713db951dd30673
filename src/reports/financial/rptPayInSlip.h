#pragma once

#include "core/Keys.h"
#include "reports/modReport.h"

namespace duzo::reports {

/// The cash, cheques and card payments of one banking, adding up to its stored total.
void PrintPayInSlip(Report& report, BankingID banking);

} // namespace duzo::reports
