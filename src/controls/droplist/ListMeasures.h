#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace duzo::controls {

/// A length such as "40", "40 pt", "2.5 cm" or "1 in", in pixels. A bare number is in points.
/// A blank text gives no length; anything else throws.
std::optional<int> ParseLength(const QString& text);

/// Lengths that are separated by semicolons.
std::vector<std::optional<int>> ParseLengths(const QString& text);

} // namespace duzo::controls
