#pragma once

namespace duzo {

/// A length on paper: 1,440 to the inch, 20 to the point. Written as `1.75_in` or `0.5_cm`.
using Twips = int;

constexpr Twips kTwipsPerInch = 1440;
constexpr Twips kTwipsPerPoint = 20;

constexpr Twips operator""_in(long double inches)
{
    return static_cast<Twips>(inches * kTwipsPerInch + 0.5L);
}

constexpr Twips operator""_in(unsigned long long inches)
{
    return static_cast<Twips>(inches) * kTwipsPerInch;
}

constexpr Twips operator""_cm(long double centimetres)
{
    return operator""_in(centimetres / 2.54L);
}

} // namespace duzo
