#pragma once

#include "Moves.h"

namespace duzo::restless {

/// Opens one of the windows to which no menu item and no button leads.
Moves StrayWindows();

} // namespace duzo::restless
