#pragma once

#include "core/Names.h"
#include "platform/values/Dates.h"

// Changes that the user asks for across the whole database.

namespace duzo::maintenance {

/// Deletes the diary rows, payments, purchases and bankings of these days, and the invoices whose whole
/// period lies in them. Ledger entries, balances and the links of the rows that stay are left alone.
void DeleteFinancialRecords(DateRange days);

/// Makes up every client's display name in this format, which becomes the user's choice. A client with
/// neither first name nor surname keeps the name it has.
void ApplyNameFormat(NameFormat format);

/// Empty when none is stored.
QString DatabaseVersionText();

} // namespace duzo::maintenance
