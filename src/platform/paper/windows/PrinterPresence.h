#pragma once

namespace duzo {

/// Throws a Refusal that says so when there is no printer to print on and the system's print dialog offers
/// no other way.
void RequirePrinter();

} // namespace duzo
