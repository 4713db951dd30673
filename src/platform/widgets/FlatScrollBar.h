#pragma once

#include <QStyleOption>

// The scroll bars of FlatStyle: a rounded thumb in a quiet track, without arrows.

namespace duzo {

QRect ScrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part);

void DrawScrollBar(const QStyleOption& bar, const QRect& thumb, QPainter& painter);

} // namespace duzo
