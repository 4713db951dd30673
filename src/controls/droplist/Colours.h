#pragma once

#include <QColor>

namespace duzo::controls {

inline constexpr uint kWindowBackground = 0x80000005;
inline constexpr uint kWindowText = 0x80000008;

/// The colour that 0x00BBGGRR, or 0x80000000 plus the number of a system colour, stands for.
/// Any other value throws.
QColor ToColour(uint value);

} // namespace duzo::controls
