#pragma once

#include "reports/documents/modQuoteContent.h"
#include "reports/modReport.h"

namespace duzo::reports {

/// The quotation with its acceptance slip. `clientName` goes into the file's name.
void PrintQuote(Report& report, const QuoteContent& quote, const QString& clientName);

} // namespace duzo::reports
