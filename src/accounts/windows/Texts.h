#pragma once

// What several of this subject's windows say in the same words.

namespace duzo::accounts {

inline constexpr auto kInvalidAmount = "Please enter a valid amount.";
inline constexpr auto kNothingToUpdate = "Please select a record to update.";

} // namespace duzo::accounts
