#pragma once

#include <cstdint>

// Repairs of stored figures that the other windows keep up to date as they go.

namespace duzo::maintenance {

/// Links each ledger entry to its account's budget of its period, and totals the budgets' actuals.
/// Gives the number of links and actuals that were wrong.
std::int64_t RecalculateBudgets();

/// Works out the tax within every stored amount, of whatever date, at today's rate and to four places.
void RecalculateTax();

/// Books each payment without ledger entries by the lines of its jobs, and gives an entry without an account
/// that of its job's service.
void UpdateRevenueAccounts();

} // namespace duzo::maintenance
