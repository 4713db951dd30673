#pragma once

#include "platform/values/Money.h"

namespace duzo {

/// An exact rate of tax, to a ten-thousandth of a percent.
class TaxRate {
public:
    constexpr TaxRate() = default;

    /// From plain text: FromFraction("0.125") and FromPercent("12.5") are the same rate.
    static std::optional<TaxRate> FromFraction(const QString& text);
    static std::optional<TaxRate> FromPercent(const QString& text);
    QString FractionText() const;
    QString PercentText() const;

    constexpr bool IsNegative() const { return mMillionths < 0; }

    /// The tax within a tax-inclusive amount, amount × rate ÷ (1 + rate): to four places, or to cents.
    Money UnroundedPartOf(Money amount) const { return amount.Share(mMillionths, kWhole + mMillionths); }
    Money PartOf(Money amount) const { return amount.ShareInCents(mMillionths, kWhole + mMillionths); }

    constexpr auto operator<=>(const TaxRate&) const = default;

private:
    static constexpr std::int64_t kWhole = 1'000'000;

    static std::optional<TaxRate> Parse(const QString& text, int places);

    std::int64_t mMillionths = 0;
};

} // namespace duzo
