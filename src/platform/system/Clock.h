#pragma once

#include "platform/values/Dates.h"

namespace duzo {

/// The one clock: local time, in whole seconds.
DateTime Now();
inline QDate Today()
{
    return Now().day;
}

/// Stops the clock at a moment, for tests and tools. A null moment lets it run again.
void SetClock(const DateTime& moment);

} // namespace duzo
