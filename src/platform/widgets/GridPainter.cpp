#include "platform/widgets/GridPainter.h"

#include "platform/widgets/Grid.h"
#include "platform/widgets/GridText.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

namespace duzo {
namespace {

constexpr int kButtonGap = 3;
constexpr qreal kCornerRadius = 3;

bool HasArrow(const GridColumn& column)
{
    return column.kind == ColumnKind::Pick && column.editable;
}

QString OnOneLine(QString text)
{
    return text.replace("\r\n", " ").replace(u'\n', u' ').replace(u'\r', u' ');
}

QColor InkOn(const QColor& background, const QPalette& palette)
{
    const auto isDark = [](const QColor& colour) { return qGray(colour.rgb()) < 128; };
    const QColor usual = palette.text().color();
    if (isDark(background) != isDark(usual) || palette.currentColorGroup() == QPalette::Disabled)
        return usual;
    return isDark(background) ? Qt::white : Qt::black;
}

void PaintBox(QPainter& painter, const QRect& rect, const QColor& edge, const QColor& fill)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
}

void PaintStroke(QPainter& painter, const QPolygonF& points, const QColor& colour, qreal width)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
}

} // namespace

int GridMetrics::FromTwips(int twips) const
{
    constexpr int kTwipsPerPixel = 15;
    constexpr int kSmallFontHeight = 14;
    return twips * mFont.height() / (kTwipsPerPixel * kSmallFontHeight);
}

int GridMetrics::CellWidth(const GridColumn& column, const GridCell& cell) const
{
    if (!column.buttons.empty()) {
        int widest = 0;
        for (const GridButton& button : column.buttons)
            widest = std::max(widest, mFont.horizontalAdvance(button.caption));
        const int count = static_cast<int>(column.buttons.size());
        return count * (widest + Padding() + 2 * kButtonGap) + kButtonGap;
    }
    if (column.kind == ColumnKind::Tick)
        return TickSize() + 2 * Padding();
    // One pixel more, since the advance is rounded and a text that is short of it is elided.
    const int text = mFont.horizontalAdvance(OnOneLine(CellText(column, cell))) + 1;
    return text + 2 * Padding() + (HasArrow(column) ? MarkWidth() : 0);
}

QRect GridMetrics::TextRect(const GridColumn& column, const QRect& cell) const
{
    return cell.adjusted(Padding(), 0, -Padding() - (HasArrow(column) ? MarkWidth() : 0), -1);
}

QRect GridMetrics::ButtonRect(const GridColumn& column, const QRect& cell, int button) const
{
    const int room = std::min(cell.width(), CellWidth(column, {}));
    const int step = (room - kButtonGap) / static_cast<int>(column.buttons.size());
    return {cell.left() + kButtonGap + button * step, cell.top() + kButtonGap, step - kButtonGap,
            cell.height() - 2 * kButtonGap};
}

QColor MixColours(const QColor& base, const QColor& added, float share)
{
    const auto mix = [share](float from, float to) { return from + (to - from) * share; };
    return QColor::fromRgbF(mix(base.redF(), added.redF()), mix(base.greenF(), added.greenF()),
                            mix(base.blueF(), added.blueF()));
}

void PaintChevron(QPainter& painter, const QRect& rect, Qt::ArrowType direction, const QColor& colour)
{
    const QPointF centre = QRectF(rect).center();
    constexpr qreal kLongestReach = 4.5;
    const qreal reach = std::min(rect.width() * 0.3, kLongestReach);
    const qreal drop = (direction == Qt::DownArrow ? reach : -reach) / 2;
    PaintStroke(painter,
                {centre + QPointF(-reach, -drop), centre + QPointF(0, drop), centre + QPointF(reach, -drop)},
                colour, 1.5);
}

GridPainter::GridPainter(Grid& grid) : QAbstractItemDelegate(&grid), mGrid(grid) {}

void GridPainter::PointAt(std::optional<GridButtonPlace> button, bool pressed)
{
    if (button == mPointedAt && pressed == mPressed)
        return;
    mPointedAt = button;
    mPressed = pressed;
    mGrid.viewport()->update();
}

void GridPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const GridColumn& column = mGrid.ColumnAt(index.column());
    const QRect cell = option.rect;
    const QColor background = Background(option.palette, index);
    const QColor ink = InkOn(background, option.palette);

    painter->save();
    painter->fillRect(cell, background);
    painter->fillRect(cell.left(), cell.bottom(), cell.width(), 1, MixColours(background, ink, 0.09F));
    if (!column.buttons.empty())
        PaintButtons(*painter, option, index);
    else if (column.kind == ColumnKind::Tick)
        PaintTick(*painter, option, index);
    else
        PaintText(*painter, option, index, ink);
    painter->restore();
}

// A colour says something about its row, so the current row keeps it, and is known by its outline.
QColor GridPainter::Background(const QPalette& palette, const QModelIndex& index) const
{
    const GridRow& row = mGrid.RowAt(index.row());
    const QColor base = palette.base().color();
    const QColor own = row.cellColours.value(index.column(), row.colour);
    if (own.isValid() && own.rgb() != base.rgb())
        return own;
    if (mGrid.CurrentRow() == index.row())
        return MixColours(base, palette.color(QPalette::Active, QPalette::Highlight), 0.14F);
    return base;
}

void GridPainter::PaintText(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                            const QColor& ink) const
{
    const GridMetrics metrics(option.font);
    const GridColumn& column = mGrid.ColumnAt(index.column());
    const GridCell& cell = mGrid.Cell(index.row(), index.column());
    const QRect room = metrics.TextRect(column, option.rect);
    const QString text = OnOneLine(CellText(column, cell));

    painter.setPen(ink);
    painter.drawText(room, CellAlignment(column, cell) | Qt::AlignVCenter | Qt::TextSingleLine,
                     option.fontMetrics.elidedText(text, Qt::ElideRight, room.width()));
    if (HasArrow(column)) {
        QColor faint = ink;
        faint.setAlphaF(0.55F);
        PaintChevron(painter, {room.right() + 3, room.top(), metrics.MarkWidth(), room.height()},
                     Qt::DownArrow, faint);
    }
}

void GridPainter::PaintTick(QPainter& painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const int size = GridMetrics(option.font).TickSize();
    QRect box(0, 0, size, size);
    box.moveCenter(option.rect.center());

    const QPalette& palette = option.palette;
    const QColor base = palette.base().color();
    const QColor grey = MixColours(base, palette.text().color(), 0.5F);
    if (!mGrid.Value<bool>(index.row(), index.column()))
        return PaintBox(painter, box, grey, base);

    const bool live = mGrid.ColumnAt(index.column()).editable && mGrid.isEnabled();
    const QColor fill = live ? palette.color(QPalette::Active, QPalette::Highlight) : grey;
    PaintBox(painter, box, fill, fill);
    const auto at = [&](qreal x, qreal y) { return box.topLeft() + QPointF(x, y) * size; };
    PaintStroke(painter, {at(0.26, 0.52), at(0.43, 0.69), at(0.75, 0.32)}, base, size / 8.0);
}

void GridPainter::PaintButtons(QPainter& painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const GridMetrics metrics(option.font);
    const GridColumn& column = mGrid.ColumnAt(index.column());
    const QColor base = option.palette.base().color();
    const QColor ink = option.palette.text().color();
    const QColor accent = option.palette.color(QPalette::Active, QPalette::Highlight);

    for (int button = 0; button < std::ssize(column.buttons); ++button) {
        const QRect rect = metrics.ButtonRect(column, option.rect, button);
        if (mPointedAt == GridButtonPlace{index.row(), index.column(), button})
            PaintBox(painter, rect, accent, MixColours(base, accent, mPressed ? 0.3F : 0.12F));
        else
            PaintBox(painter, rect, MixColours(base, ink, 0.25F), base);
        painter.setPen(ink);
        painter.drawText(rect, Qt::AlignCenter, column.buttons[button].caption);
    }
}

QSize GridPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const GridMetrics metrics(option.font);
    const GridCell& cell = mGrid.Cell(index.row(), index.column());
    return {metrics.CellWidth(mGrid.ColumnAt(index.column()), cell), metrics.RowHeight()};
}

bool GridPainter::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return false;
    const QString tip = TipAt(event->pos(), option, index);
    QToolTip::showText(event->globalPos(), tip, view);
    event->setAccepted(!tip.isEmpty());
    return event->isAccepted();
}

QString GridPainter::TipAt(const QPoint& point, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const GridColumn& column = mGrid.ColumnAt(index.column());
    for (const GridButton& button : column.buttons) {
        if (mGrid.ButtonRect(index.row(), button.name).contains(point))
            return button.toolTip;
    }
    if (!column.buttons.empty() || sizeHint(option, index).width() <= option.rect.width())
        return {};
    return Qt::convertFromPlainText(mGrid.Text(index.row(), index.column()), Qt::WhiteSpaceNormal);
}

} // namespace duzo
