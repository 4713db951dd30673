#pragma once

#include <Qt>

// How lengths and modifier keys cross the interface of a control.

namespace duzo::controls {

inline constexpr int kTwipsPerPixel = 15;

constexpr int ToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

constexpr int ToPixels(int twips)
{
    return qRound(static_cast<double>(twips) / kTwipsPerPixel);
}

/// The `Shift` argument of an event: the sum of 1 for Shift, 2 for Ctrl and 4 for Alt.
constexpr int ShiftState(Qt::KeyboardModifiers held)
{
    return (held.testFlag(Qt::ShiftModifier) ? 1 : 0) + (held.testFlag(Qt::ControlModifier) ? 2 : 0) +
           (held.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace duzo::controls
