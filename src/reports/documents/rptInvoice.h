#pragma once

#include "reports/documents/modInvoiceContent.h"
#include "reports/modReport.h"

namespace duzo::reports {

/// Each invoice begins a page and ends in a remittance slip. `name` goes into the file's name.
void PrintInvoice(Report& report, const InvoiceRun& run, const QString& name);

} // namespace duzo::reports
