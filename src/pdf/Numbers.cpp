#include "pdf/Numbers.h"

#include "platform/values/Failure.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace duzo::pdf {
namespace {

template <typename Integer>
void RequireInRangeOf(double value)
{
    using Limits = std::numeric_limits<Integer>;
    const bool fits = value >= Limits::min() && value <= Limits::max(); // false for "not a number" too
    if (!fits)
        throw Failure(QString("The number %1 is out of range for a PDF file.").arg(value));
}

} // namespace

QByteArray FormatPdfNumber(double value, int decimals)
{
    RequireInRangeOf<std::int32_t>(value);
    constexpr std::array scales{1e0, 1e1, 1e2, 1e3, 1e4, 1e5};
    // A decimal half such as 1.005 is often stored a hair too low, and must still round up.
    constexpr double hair = 1 + 4 * std::numeric_limits<double>::epsilon();
    const long long units = std::llround(std::abs(value) * scales.at(std::size_t(decimals)) * hair);

    std::array<char, 24> buffer;
    char* const end = buffer.data() + buffer.size();
    char* first = end;
    long long rest = units;
    const auto prependDigit = [&] {
        *--first = char('0' + rest % 10);
        rest /= 10;
    };
    for (int i = 0; i < decimals; ++i)
        prependDigit();
    *--first = '.';
    do
        prependDigit();
    while (rest > 0);
    if (value < 0 && units > 0)
        *--first = '-';
    return {first, end - first};
}

QByteArray ShortestPdfNumber(double value)
{
    RequireInRangeOf<std::int32_t>(value);
    std::array<char, 400> buffer; // the smallest double has 324 decimals
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return {buffer.data(), written.ptr - buffer.data()};
}

int RoundToWhole(double value)
{
    const double whole = std::nearbyint(value);
    RequireInRangeOf<std::int16_t>(whole);
    return int(whole);
}

bool HasDigit(int code, int digit)
{
    for (; code != 0; code /= 10) {
        if (std::abs(code % 10) == digit)
            return true;
    }
    return false;
}

} // namespace duzo::pdf
