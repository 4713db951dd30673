#include "platform/values/TaxRate.h"

#include "platform/values/Decimal.h"

namespace duzo {
namespace {

constexpr int kFractionPlaces = 6;
constexpr int kPercentPlaces = 4;

} // namespace

std::optional<TaxRate> TaxRate::Parse(const QString& text, int places)
{
    const auto millionths = decimal::Parse(text, places);
    if (!millionths)
        return std::nullopt;
    TaxRate rate;
    rate.mMillionths = *millionths;
    return rate;
}

std::optional<TaxRate> TaxRate::FromFraction(const QString& text)
{
    return Parse(text, kFractionPlaces);
}

std::optional<TaxRate> TaxRate::FromPercent(const QString& text)
{
    return Parse(text, kPercentPlaces);
}

QString TaxRate::FractionText() const
{
    return decimal::ToText(mMillionths, kFractionPlaces);
}

QString TaxRate::PercentText() const
{
    return decimal::ToText(mMillionths, kPercentPlaces);
}

} // namespace duzo
