#pragma once

#include <QString>

#include <cstdint>
#include <optional>

/// Exact decimals held as scaled integers: what Money and TaxRate are made of.
namespace duzo::decimal {

/// value × numerator ÷ denominator, a half going to the even neighbour. Throws when it does not fit.
std::int64_t ScaleHalfEven(std::int64_t value, std::int64_t numerator, std::int64_t denominator);

/// Reads "-12.5" as a count of 10^-places; further digits are rounded half to even.
/// Nothing for any other form, or for a number of more than ten whole digits.
std::optional<std::int64_t> Parse(QStringView text, int places);

/// The shortest plain text of a count of 10^-places: "12.5", "7".
QString ToText(std::int64_t scaled, int places);

} // namespace duzo::decimal
