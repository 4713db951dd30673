#pragma once

#include <QWidget>

namespace duzo {

/// Shows or hides a part of a dialog, which grows or shrinks with it: downwards, or about its middle.
void ShowAndRefit(QWidget* part, bool shown, Qt::Orientation direction = Qt::Vertical);

} // namespace duzo
