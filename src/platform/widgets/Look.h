#pragma once

#include <QColor>
#include <QIcon>

namespace duzo {

/// Gives the application its style, colours, font and icon. Called before any window is made.
void ApplyLook();

QIcon ProgramIcon();

namespace Look {

// In pixels.
inline constexpr int kWindowMargin = 14;
inline constexpr int kFrameMargin = 10;
inline constexpr int kSpacing = 8;
inline constexpr int kFieldSpacing = 6;
inline constexpr qreal kCornerRadius = 4;

inline constexpr QColor kAccent{0x1d, 0x74, 0x4f};
inline constexpr QColor kInk{0x1f, 0x27, 0x2e};
inline constexpr QColor kFaintInk{0x5d, 0x68, 0x72};
inline constexpr QColor kWarningInk{0xb4, 0x23, 0x18};
inline constexpr QColor kWindow{0xf6, 0xf7, 0xf8};
inline constexpr QColor kDesk{0xe4, 0xe8, 0xeb};
inline constexpr QColor kEdge{0xbf, 0xc6, 0xcd};
inline constexpr QColor kFaintEdge{0xd9, 0xde, 0xe3};

} // namespace Look

/// The backgrounds that mark rows and fields. The usual text is readable on each.
namespace RowColour {

inline constexpr QColor kNone;
inline constexpr QColor kGreen{0xd3, 0xf0, 0xd8};
inline constexpr QColor kDeepGreen{0xb2, 0xe4, 0xbe};
inline constexpr QColor kRed{0xfb, 0xd2, 0xce};
inline constexpr QColor kLightBlue{0xd6, 0xe8, 0xfb};
inline constexpr QColor kBlue{0xb5, 0xcd, 0xf7};
inline constexpr QColor kCyan{0xca, 0xf1, 0xf3};
inline constexpr QColor kLightYellow{0xff, 0xfc, 0xe6};
inline constexpr QColor kYellow{0xfd, 0xf3, 0xbf};
inline constexpr QColor kOrange{0xfe, 0xde, 0xb8};

} // namespace RowColour

} // namespace duzo
