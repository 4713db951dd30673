#pragma once

#include "core/Globals.h"

// What several of this subject's windows say in the same words.

namespace duzo::accounts {

inline constexpr auto kInvalidAmount = "Please enter a valid amount.";
inline constexpr auto kNothingToUpdate = "Please select a record to update.";

/// The caption of a tax amount: "GST inc.".
inline QString TaxCaption()
{
    return gTaxName + " inc.";
}

} // namespace duzo::accounts
