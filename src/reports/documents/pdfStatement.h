#pragma once

#include "reports/documents/PdfPages.h"
#include "reports/documents/modStatementContent.h"

// Each writes the run as one file, in which every client begins a page, and opens it. With no client, the
// file holds just the notes.

namespace duzo::reports {

/// With `bNoView` the file is opened without being announced.
void PrintStatementForInvoicesPDF(const PdfSetting& setting, const AccountRun& run, bool bNoView = false);
void PrintRemindersForInvoicesPDF(const PdfSetting& setting, const AccountRun& run);

} // namespace duzo::reports
