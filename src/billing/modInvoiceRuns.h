#pragma once

#include "platform/values/Dates.h"

// Making invoices in bulk. A run is made whole or not at all, and leaves the status of its jobs alone.

namespace duzo::billing {

/// One invoice for each client that is billed monthly, over the period's done jobs that have none yet.
/// Jobs that come to nothing use up a number, but get no invoice.
void RunMonthlyInvoices(const DateRange& period, QDate generated);

/// One invoice for each of the period's jobs, done or not, that has none yet and whose payer is invoiced
/// with each job. The invoices of all those jobs, old and new, become the invoices to print.
void RunPerJobInvoices(const DateRange& period);

} // namespace duzo::billing
