#pragma once

#include "core/PrintChoices.h"
#include "reports/modReport.h"

namespace duzo::reports {

/// The invoices generated in a period, without the statements. "By date" is by the first day that each
/// covers.
void PrintInvoiceList(Report& report, DateRange period, InvoiceListOrder order);

} // namespace duzo::reports
