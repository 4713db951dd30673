#pragma once

#include <functional>

namespace duzo::maintenance {

/// Deletes or mends the records that make no sense: nameless clients, payments and purchases of nothing,
/// ledger entries that belong to nothing or do not add up, invoices without jobs, and job totals that differ
/// from their lines. No balance is recomputed.
void SortOutRecords(const std::function<void(int done, int total)>& showProgress);

} // namespace duzo::maintenance
