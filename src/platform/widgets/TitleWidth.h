#pragma once

#include <QWidget>

namespace duzo {

/// How wide a window must be for the desktop to show its whole title, beside its icon and buttons.
inline int TitleWidth(const QWidget& window)
{
    constexpr int kIconAndButtons = 130;
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + kIconAndButtons;
}

} // namespace duzo
