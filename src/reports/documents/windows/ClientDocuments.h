#pragma once

#include "core/PrintChoices.h"
#include "platform/values/Dates.h"

// The commands that make a client document: each loads its content, says what has to be left out, and has it
// drawn in the report window or as a PDF file. The result is what the e-mail command sends next.

namespace duzo::reports {

// Of the invoices in lstInvoicesToPrint.
void DeliverInvoices(const QString& name, Prices prices, Rendering rendering, Delivery delivery);
void DeliverStatements(DateRange period, Prices prices, Rendering rendering);
void DeliverReminders(Prices prices, Rendering rendering);

void DeliverQuote(const QString& clientName, QuoteID quote, ClientID client, Prices prices);

} // namespace duzo::reports
