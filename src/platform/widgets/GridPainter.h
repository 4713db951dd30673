#pragma once

#include "platform/widgets/GridData.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>

namespace duzo {

class Grid;

/// The sizes inside a grid, which all follow from its font.
class GridMetrics {
public:
    explicit GridMetrics(const QFont& font) : mFont(font) {}

    int RowHeight() const { return mFont.height() * 3 / 2 + 2; }
    /// The room on either side of a cell's text.
    int Padding() const { return mFont.height() * 2 / 5 + 1; }
    /// The room for a sort mark or the arrow of a pick list.
    int MarkWidth() const { return mFont.height() * 2 / 3; }
    int TickSize() const { return mFont.height() - 2; }
    /// A width hint in pixels. Hints are meant for a small font, and grow with the real one.
    int FromTwips(int twips) const;
    /// The width that shows the cell whole.
    int CellWidth(const GridColumn& column, const GridCell& cell) const;
    /// The part of the cell that its text may take.
    QRect TextRect(const GridColumn& column, const QRect& cell) const;
    QRect ButtonRect(const GridColumn& column, const QRect& cell, int button) const;

private:
    QFontMetrics mFont;
};

/// The first colour with a share (0 to 1) of the second stirred in.
QColor MixColours(const QColor& base, const QColor& added, float share);

/// Draws a small arrowhead in the middle of the rectangle.
void PaintChevron(QPainter& painter, const QRect& rect, Qt::ArrowType direction, const QColor& colour);

/// One of the buttons in a grid's cells.
struct GridButtonPlace {
    int row;
    int column;
    int button;

    bool operator==(const GridButtonPlace&) const = default;
};

/// Draws the cells of a Grid: colours, texts, ticks, pick lists and buttons.
class GridPainter : public QAbstractItemDelegate {
public:
    explicit GridPainter(Grid& grid);

    /// Lights up the button under the mouse.
    void PointAt(std::optional<GridButtonPlace> button, bool pressed);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// Shows a button's tip, or the whole of a text that is cut short.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    QString TipAt(const QPoint& point, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QColor Background(const QPalette& palette, const QModelIndex& index) const;
    void PaintText(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                   const QColor& ink) const;
    void PaintTick(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintButtons(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    Grid& mGrid;
    std::optional<GridButtonPlace> mPointedAt;
    bool mPressed = false;
};

} // namespace duzo
