#pragma once

#include "reports/documents/modStatementContent.h"
#include "reports/modReport.h"

// Each client begins a page. With no client, the document holds just the notes.

namespace duzo::reports {

void PrintStatementForInvoices(Report& report, const AccountRun& run);
void PrintRemindersForInvoices(Report& report, const AccountRun& run);

} // namespace duzo::reports
