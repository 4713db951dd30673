// Where the parts of a Grid lie on the screen, and what it draws over its cells.

#include "platform/widgets/Grid.h"
#include "platform/widgets/GridEditor.h"
#include "platform/widgets/GridHeader.h"
#include "platform/widgets/GridInput.h"
#include "platform/widgets/GridPainter.h"

#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>

namespace duzo {
namespace {

void PaintOutline(QPainter& painter, const QRect& rect, const QColor& colour, int thickness)
{
    const qreal inset = thickness / 2.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, thickness));
    painter.drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), 2, 2);
}

/// Below the last row the lines go on, as in a ledger, so that a short or empty list still looks like one.
void PaintEmptyRows(const Grid& grid)
{
    QWidget* viewport = grid.viewport();
    const int step = GridMetrics(grid.font()).RowHeight();
    const int end = grid.RowCount() > 0 ? grid.rowViewportPosition(grid.RowCount() - 1) + step : 0;
    const QColor line = MixColours(grid.palette().base().color(), grid.palette().text().color(), 0.05F);
    QPainter painter(viewport);
    for (int y = end + step; y < viewport->height() - step / 3; y += step)
        painter.fillRect(0, y - 1, viewport->width(), 1, line);
}

} // namespace

QRect Grid::CellRect(int row, int column) const
{
    return visualRect(model()->index(row, column));
}

std::optional<GridButtonPlace> Grid::FindButton(int row, const QString& name) const
{
    for (const int column : ShownColumns()) {
        const auto& buttons = ColumnAt(column).buttons;
        const auto found = std::ranges::find(buttons, name, &GridButton::name);
        if (found != buttons.end())
            return GridButtonPlace{row, column, static_cast<int>(found - buttons.begin())};
    }
    return std::nullopt;
}

QRect Grid::ButtonRect(int row, const QString& name) const
{
    const auto place = FindButton(row, name);
    if (!place)
        return {};
    return GridMetrics(font()).ButtonRect(ColumnAt(place->column), CellRect(row, place->column),
                                          place->button);
}

QRect Grid::HeadingRect(int column) const
{
    return {columnViewportPosition(column), 0, columnWidth(column), mHeader->height()};
}

void Grid::ScrollToCurrentRow()
{
    viewport()->update();
    if (!isVisible() || !CurrentRow())
        return;
    executeDelayedItemsLayout();
    const int across = horizontalScrollBar()->value();
    scrollTo(currentIndex());
    horizontalScrollBar()->setValue(across);
}

void Grid::MarkCurrentColumn()
{
    const bool matters = hasFocus() && RowCount() > 0 && ShownColumns().size() > 1;
    mHeader->SetActiveColumn(matters ? std::optional(CurrentColumn()) : std::nullopt);
    viewport()->update();
}

void Grid::TakeMeasureOfFont()
{
    const int height = GridMetrics(font()).RowHeight();
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
    mHeader->setFont(font());
    LayOutColumns();
}

// The item view's own handler is passed by, since it would make the first row current.
void Grid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    MarkCurrentColumn();
}

void Grid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    MarkCurrentColumn();
}

// A row selected while the window is being set up can be scrolled to only now.
void Grid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    if (!event->spontaneous())
        ScrollToCurrentRow();
}

void Grid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    PaintEmptyRows(*this);
    const auto row = CurrentRow();
    if (!row)
        return;

    QPainter painter(viewport());
    const QColor accent = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect line(-horizontalOffset(), rowViewportPosition(*row), mHeader->length(), rowHeight(*row));
    const int column = CurrentColumn();
    const bool onInput = ColumnAt(column).editable || !ColumnAt(column).buttons.empty();
    const bool coloured = RowAt(*row).colour.isValid();
    if (coloured)
        PaintOutline(painter, line.adjusted(2, 2, -2, -2), palette().base().color(), 1);
    PaintOutline(painter, line, accent, coloured || (hasFocus() && !onInput) ? 2 : 1);
    if (hasFocus() && onInput)
        PaintOutline(painter, CellRect(*row, column), accent, 2);

    if (const auto gap = mInput->DropGap()) {
        const int y = line.top() + (*gap - *row) * line.height();
        painter.fillRect(0, std::max(y - 2, 0), viewport()->width(), 3, palette().text());
    }
}

void Grid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        TakeMeasureOfFont();
}

void Grid::updateGeometries()
{
    mHeader->ShareOut(viewport()->width());
    QTableView::updateGeometries();
    mEditor->Place();
}

QSize Grid::sizeHint() const
{
    constexpr int kRows = 8;
    constexpr int kWidestTwips = 9000;
    const GridMetrics metrics(font());
    const int width = std::min(mHeader->WantedWidth(), metrics.FromTwips(kWidestTwips));
    return QSize(width + verticalScrollBar()->sizeHint().width(), (kRows + 1) * metrics.RowHeight())
        .expandedTo(minimumSizeHint());
}

QSize Grid::minimumSizeHint() const
{
    const int row = GridMetrics(font()).RowHeight();
    return {6 * row, 3 * row + 2 * frameWidth()};
}

} // namespace duzo
