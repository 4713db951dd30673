#pragma once

namespace duzo::scheduling {

/// The answer to DamageFound: offers to run the repair program. When the user accepts, this program ends.
void OfferRepair();

} // namespace duzo::scheduling
