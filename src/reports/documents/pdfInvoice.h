#pragma once

#include "reports/documents/PdfPages.h"
#include "reports/documents/modInvoiceContent.h"

namespace duzo::reports {

/// Writes the run as one file, and opens it. `name` goes into the file's name. A file that is to be e-mailed
/// is not announced.
void PrintInvoicePDF(const PdfSetting& setting, const InvoiceRun& run, const QString& name,
                     Delivery delivery);

} // namespace duzo::reports
