#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace duzo::pdf {

/// Each part normally runs from 0 to 255.
struct RgbParts {
    int red = 0;
    int green = 0;
    int blue = 0;
};

/// A number with red in its lowest byte, a text such as "#FF8000", or the three parts.
using Color = std::variant<int, QString, RgbParts>;

/// Nothing for a text that does not begin with "#". Throws for a bad number, bad digits or a part
/// beyond 16 bits.
std::optional<RgbParts> PartsOf(const Color& color);

/// The operator that makes this the colour of text and of filled areas.
QByteArray FillOperator(RgbParts color);

/// The operator that makes this the colour of lines.
QByteArray StrokeOperator(RgbParts color);

} // namespace duzo::pdf
