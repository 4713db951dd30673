#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>

namespace duzo {

/// An exact amount: a count of ten-thousandths. Arithmetic that would overflow throws.
class Money {
public:
    static constexpr int kPlaces = 4;
    static constexpr std::int64_t kUnitsPerCent = 100;

    constexpr Money() = default;
    static constexpr Money FromUnits(std::int64_t tenThousandths) { return Money(tenThousandths); }
    static constexpr Money FromCents(std::int64_t cents) { return Money(cents * kUnitsPerCent); }

    /// Reads the plain form of files and servers, "-1234.5". For what a person typed, see ParseCurrency.
    static std::optional<Money> FromPlainText(QStringView text);
    QString PlainText() const;

    constexpr std::int64_t Units() const { return mUnits; }
    constexpr bool IsZero() const { return mUnits == 0; }
    constexpr bool IsNegative() const { return mUnits < 0; }
    constexpr bool IsPositive() const { return mUnits > 0; }

    /// The rounding of arithmetic: to whole cents, a half going to the even cent.
    Money RoundedHalfToEven() const { return ShareInCents(1, 1); }
    /// The rounding of display: to whole cents, a half going away from zero.
    Money RoundedHalfAwayFromZero() const;

    /// This × numerator ÷ denominator, rounded once, half to even: to four places, or to whole cents.
    Money Share(std::int64_t numerator, std::int64_t denominator) const;
    Money ShareInCents(std::int64_t numerator, std::int64_t denominator) const;

    Money& operator+=(Money other);
    Money& operator-=(Money other);
    Money operator-() const { return Money() - *this; }
    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }
    friend Money operator*(Money amount, std::integral auto times) { return amount.Share(times, 1); }

    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t units) : mUnits(units) {}

    std::int64_t mUnits = 0;
};

/// 55_dollars, 12.50_dollars: read digit by digit, never through floating point.
Money operator""_dollars(const char* digits);

/// The total of one amount of each item: Sum(jobs, &Job::price).
template <class Range, class Projection = std::identity>
Money Sum(const Range& items, Projection amountOf = {})
{
    Money total;
    for (const auto& item : items)
        total += std::invoke(amountOf, item);
    return total;
}

} // namespace duzo
