#pragma once

namespace duzo::reports {

/// Sets the tax of the ledger lines of all tax-exempt payments and purchases to 0, for good and whatever
/// their dates. It runs before each profit and loss report without tax.
void ClearExemptLedgerTax();

} // namespace duzo::reports
