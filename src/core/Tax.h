#pragma once

#include "core/Globals.h"

namespace duzo {

/// The tax within a tax-inclusive amount, in whole cents.
inline Money GSTComponent(Money amount, TaxRate rate = gGSTRate)
{
    return rate.PartOf(amount);
}

/// The tax that a payment or a purchase of this amount carries.
inline Money TaxWithin(Money amount, bool isExempt)
{
    return isExempt ? Money() : GSTComponent(amount);
}

/// What a menu or a heading calls the tax: gTaxName, or "Tax" in a country that gives it no name.
inline QString TaxNameToShow()
{
    return gTaxName.isEmpty() ? "Tax" : gTaxName;
}

/// The caption of a tax amount: "GST inc.".
inline QString TaxCaption()
{
    return gTaxName + " inc.";
}

/// Sets gTaxName from the business's country: empty when that names no tax, "GST" without a country.
void GetTaxName();

/// The country's label for a business number, "ABN" when it has none; sets gTaxName as well.
/// An unknown country gives an empty text and leaves gTaxName alone.
QString GetRegistrationAndTaxName(CountryID country);

} // namespace duzo
