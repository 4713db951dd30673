#pragma once

#include "core/Keys.h"

#include <optional>
#include <vector>

// The numbers of days that are offered wherever a service's frequency is chosen.

namespace duzo::scheduling {

struct Frequency {
    FrequencyID id;
    std::optional<int> days;
};

/// In ascending order of days.
std::vector<Frequency> Frequencies();

/// Adds one of 0 days, for the user to fill in.
FrequencyID AddFrequency();
void SaveFrequency(FrequencyID frequency, int days);
void DeleteFrequency(FrequencyID frequency);

} // namespace duzo::scheduling
