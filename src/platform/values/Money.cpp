#include "platform/values/Money.h"

#include "platform/values/Decimal.h"
#include "platform/values/Failure.h"

namespace duzo {

std::optional<Money> Money::FromPlainText(QStringView text)
{
    const auto units = decimal::Parse(text, kPlaces);
    return units ? std::optional(Money(*units)) : std::nullopt;
}

QString Money::PlainText() const
{
    return decimal::ToText(mUnits, kPlaces);
}

Money Money::RoundedHalfAwayFromZero() const
{
    const Money half(IsNegative() ? -kUnitsPerCent / 2 : kUnitsPerCent / 2);
    return FromCents((*this + half).mUnits / kUnitsPerCent);
}

Money Money::Share(std::int64_t numerator, std::int64_t denominator) const
{
    return Money(decimal::ScaleHalfEven(mUnits, numerator, denominator));
}

Money Money::ShareInCents(std::int64_t numerator, std::int64_t denominator) const
{
    const auto centsDenominator = decimal::ScaleHalfEven(denominator, kUnitsPerCent, 1);
    return Share(numerator, centsDenominator) * kUnitsPerCent;
}

Money& Money::operator+=(Money other)
{
    if (qAddOverflow(mUnits, other.mUnits, &mUnits))
        throw Failure("Overflow", 6);
    return *this;
}

Money& Money::operator-=(Money other)
{
    if (qSubOverflow(mUnits, other.mUnits, &mUnits))
        throw Failure("Overflow", 6);
    return *this;
}

Money operator""_dollars(const char* digits)
{
    return Money::FromPlainText(QString(digits).remove(u'\'')).value();
}

} // namespace duzo
