#pragma once

#include "core/Localities.h"

// The suburb list of an address and the post-code list beside it, whose items run in parallel.

namespace duzo {

class ComboBox;

/// From now on, choosing a suburb chooses its post code.
void LinkPostCodeToSuburb(ComboBox* suburb, ComboBox* postCode);

void LoadSuburbsIntoCombo(ComboBox* suburb, ComboBox* postCode, const std::vector<Locality>& localities);

} // namespace duzo
