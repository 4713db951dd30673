#include "platform/widgets/FlatScrollBar.h"

#include "platform/widgets/Look.h"

#include <QPainter>
#include <QPainterPath>

namespace duzo {

QRect ScrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part)
{
    constexpr int kShortestThumb = 36;
    const bool across = bar.orientation == Qt::Horizontal;
    const int length = across ? bar.rect.width() : bar.rect.height();
    const qint64 whole = std::max<qint64>(qint64{bar.maximum} - bar.minimum + bar.pageStep, 1);
    const int thumb =
        std::min(length, std::max(kShortestThumb, static_cast<int>(qint64{length} * bar.pageStep / whole)));
    const int start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition,
                                                      length - thumb, bar.upsideDown);
    const auto stretch = [&](int from, int to) {
        return across ? QRect(from, 0, to - from, bar.rect.height())
                      : QRect(0, from, bar.rect.width(), to - from);
    };
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return stretch(0, length);
    case QStyle::SC_ScrollBarSubPage:
        return stretch(0, start);
    case QStyle::SC_ScrollBarSlider:
        return stretch(start, start + thumb);
    case QStyle::SC_ScrollBarAddPage:
        return stretch(start + thumb, length);
    default:
        return {};
    }
}

void DrawScrollBar(const QStyleOption& bar, const QRect& thumb, QPainter& painter)
{
    const bool held = bar.state.testAnyFlags(QStyle::State_Sunken | QStyle::State_MouseOver);
    QPainterPath shape;
    shape.addRoundedRect(thumb.adjusted(3, 3, -3, -3), Look::kCornerRadius, Look::kCornerRadius);
    painter.fillRect(bar.rect, Look::kWindow);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, Look::kEdge.darker(held ? 130 : 100));
    painter.restore();
}

} // namespace duzo
