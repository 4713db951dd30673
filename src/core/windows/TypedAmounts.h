#pragma once

#include "platform/values/Formats.h"
#include "platform/widgets/TextBox.h"

namespace duzo {

/// An empty box, and one that holds no number, count as nothing.
inline Money AmountIn(const AmountBox* box)
{
    return box->Amount().value_or(Money());
}

/// Rewrites a typed amount as currency; it is then worth the cents that it shows. A text that is no number
/// is left for the user to see.
inline void ShowAsCurrency(AmountBox* box, std::optional<Money> ifEmpty = std::nullopt)
{
    const auto amount = box->Amount();
    if (box->Text().isEmpty())
        box->SetAmount(ifEmpty);
    else if (amount && box->Text() != FormatCurrency(*amount))
        box->SetAmount(amount->RoundedHalfAwayFromZero());
}

} // namespace duzo
