#pragma once

#include "core/PrintChoices.h"
#include "reports/modReport.h"

namespace duzo::reports {

/// Who owes money and who is in credit, by the stored balances. Bad debtors and former clients are among the
/// debtors only with `allStatuses`, and never among the creditors.
void PrintDebtorCreditor(Report& report, DebtorOrder order, bool allStatuses);

} // namespace duzo::reports
