#pragma once

#include "platform/values/Dates.h"

namespace duzo::samplebook {

/// Writes the suppliers, their expense accounts, and what `crews` crews bought from them on those days.
void AddPurchases(DateRange days, int crews);

} // namespace duzo::samplebook
