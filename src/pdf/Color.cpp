#include "pdf/Color.h"

#include "pdf/Numbers.h"
#include "platform/values/Failure.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace duzo::pdf {
namespace {

RgbParts SplitRgb(int color)
{
    if (color < 0 || color > 0xFFFFFF)
        throw Failure(QString("The number %1 is not a colour.").arg(color));
    return {color & 0xFF, (color >> 8) & 0xFF, color >> 16};
}

RgbParts HtmlColor(const QString& color)
{
    const QByteArray digits = color.right(6).toLatin1();
    if (digits.size() < 6 ||
        !std::ranges::all_of(digits, [](unsigned char digit) { return std::isxdigit(digit); }))
        throw Failure(QString("The text %1 is not a colour.").arg(color));
    const int value = digits.toInt(nullptr, 16);
    return {value >> 16, (value >> 8) & 0xFF, value & 0xFF};
}

/// The parts may go beyond 255, which gives more than full strength, but not beyond 16 bits.
RgbParts Checked(RgbParts color)
{
    using Limits = std::numeric_limits<std::int16_t>;
    for (const int part : {color.red, color.green, color.blue}) {
        if (part < Limits::min() || part > Limits::max())
            throw Failure(QString("The number %1 is not a part of a colour.").arg(part));
    }
    return color;
}

QByteArray ColorOperator(RgbParts color, const char* name)
{
    QByteArray text;
    text.reserve(24);
    for (const int part : {color.red, color.green, color.blue})
        text.append(FormatPdfNumber(part / 255.0, 3)).append(' ');
    return text.append(name);
}

} // namespace

std::optional<RgbParts> PartsOf(const Color& color)
{
    if (const auto* number = std::get_if<int>(&color))
        return SplitRgb(*number);
    if (const auto* text = std::get_if<QString>(&color))
        return text->startsWith('#') ? std::optional(HtmlColor(*text)) : std::nullopt;
    return Checked(std::get<RgbParts>(color));
}

QByteArray FillOperator(RgbParts color)
{
    return ColorOperator(color, "rg");
}

QByteArray StrokeOperator(RgbParts color)
{
    return ColorOperator(color, "RG");
}

} // namespace duzo::pdf
