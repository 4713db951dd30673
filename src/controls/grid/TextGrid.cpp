#include "controls/grid/TextGrid.h"

#include "controls/component/Conventions.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace duzo::controls {
namespace {

constexpr int kDefaultColWidth = 960;
constexpr int kWidestCol = 100'000;

// In pixels. The border is as thick as the inset at which the controls place their editors.
constexpr int kBorder = 3;
constexpr int kTextInset = 4;

bool IsBetween(int value, int end, int otherEnd)
{
    return value >= std::min(end, otherEnd) && value <= std::max(end, otherEnd);
}

QPoint PlaceOf(const QMouseEvent* event)
{
    return event->position().toPoint() * kTwipsPerPixel;
}

} // namespace

TextGrid::TextGrid(QWidget* parent) : QAbstractScrollArea(parent), mColWidths(Cols(), kDefaultColWidth)
{
    const int margin = kBorder - frameWidth();
    setViewportMargins(margin, margin, margin, margin);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
}

void TextGrid::SetText(int row, int col, const QString& text)
{
    mCells.SetText(row, col, text);
    viewport()->update();
}

void TextGrid::Reshape(const std::function<void(CellTable&)>& change)
{
    const bool hadNoData = Rows() == 1;
    change(mCells);
    mColWidths.resize(Cols(), kDefaultColWidth);
    FitScrollBars();
    Select(hadNoData ? Selection{1, mSelection.Col, 1, mSelection.Col} : mSelection);
}

QPoint TextGrid::CellsCorner()
{
    return {kBorder, kBorder};
}

void TextGrid::SetFixedCols(int cols)
{
    mFixedCols = cols;
    FitScrollBars();
}

int TextGrid::FixedCols() const
{
    return std::min(mFixedCols, Cols() - 1);
}

int TextGrid::ColWidth(int col) const
{
    mCells.CheckCol(col);
    return mColWidths[col];
}

void TextGrid::SetColWidth(int col, int width)
{
    mCells.CheckCol(col);
    mColWidths[col] = width < 0 ? kDefaultColWidth : std::min(width, kWidestCol);
    FitScrollBars();
}

int TextGrid::WidthOfCols(int first, int end) const
{
    // Each column takes whole pixels, so that cells and editors meet on the same lines.
    int pixels = 0;
    for (int col = first; col < end; ++col)
        pixels += ToPixels(mColWidths[col]);
    return ToTwips(pixels);
}

int TextGrid::LeftCol() const
{
    return std::min(FixedCols() + horizontalScrollBar()->value(), Cols() - 1);
}

int TextGrid::ColPos(int col) const
{
    mCells.CheckCol(col);
    if (col < FixedCols())
        return WidthOfCols(0, col);
    if (col < LeftCol())
        return -WidthOfCols(col, LeftCol());
    return WidthOfCols(0, FixedCols()) + WidthOfCols(LeftCol(), col);
}

int TextGrid::ColAt(int x) const
{
    int col = Cols() - 1;
    while (col > 0 && (x < ColPos(col) || (col >= FixedCols() && col < LeftCol())))
        --col;
    return col;
}

int TextGrid::RowHeight() const
{
    return ToTwips(std::max(ToPixels(mRowHeightMin), fontMetrics().height() + kTextInset));
}

void TextGrid::SetRowHeightMin(int height)
{
    mRowHeightMin = height;
    FitScrollBars();
}

int TextGrid::RowPos(int row) const
{
    // A row that is this far out of view needs no exact place, and could overflow.
    constexpr qint64 farOff = 10'000;
    const qint64 line = row == 0 ? 0 : qint64{row} - TopRow() + 1;
    return static_cast<int>(std::clamp(line, -farOff, farOff)) * RowHeight();
}

int TextGrid::RowAt(int y) const
{
    return y < RowHeight() ? 0 : TopRow() + y / RowHeight() - 1;
}

int TextGrid::TopRow() const
{
    return verticalScrollBar()->value() + 1;
}

void TextGrid::SetTopRow(int row)
{
    verticalScrollBar()->setValue(row - 1);
}

int TextGrid::RowsInView() const
{
    return std::max(1, ToTwips(viewport()->height()) / RowHeight() - 1);
}

int TextGrid::LeftColThatShows(int col) const
{
    const int room = ToTwips(viewport()->width()) - WidthOfCols(0, FixedCols());
    int left = col;
    while (left > FixedCols() && WidthOfCols(left - 1, col + 1) <= room)
        --left;
    return left;
}

void TextGrid::FitScrollBars()
{
    verticalScrollBar()->setPageStep(RowsInView());
    verticalScrollBar()->setMaximum(std::max(0, Rows() - 1 - RowsInView()));
    horizontalScrollBar()->setPageStep(1);
    horizontalScrollBar()->setMaximum(LeftColThatShows(Cols() - 1) - FixedCols());
    viewport()->update();
}

void TextGrid::BringIntoView(int row, int col)
{
    SetTopRow(std::clamp(TopRow(), row - RowsInView() + 1, row));
    if (col >= FixedCols() && col < Cols())
        horizontalScrollBar()->setValue(std::clamp(LeftCol(), LeftColThatShows(col), col) - FixedCols());
}

void TextGrid::SetRow(int row)
{
    mCells.CheckRow(row);
    Select({row, mSelection.Col, row, mSelection.Col});
}

void TextGrid::Select(Selection selection)
{
    for (int* row : {&selection.Row, &selection.RowSel})
        *row = std::clamp(*row, 0, Rows() - 1);
    for (int* col : {&selection.Col, &selection.ColSel})
        *col = std::clamp(*col, 0, Cols() - 1);
    if (selection == mSelection)
        return;

    const Selection old = std::exchange(mSelection, selection);
    viewport()->update();
    if (selection.Row != old.Row || selection.Col != old.Col)
        emit RowColChange();
    emit SelChange();
}

void TextGrid::SetHighlighted(bool highlighted)
{
    mHighlighted = highlighted;
    viewport()->update();
}

/// The user's move to a data cell, or to the nearest one.
void TextGrid::MoveTo(int row, int col, bool extending)
{
    if (Rows() == 1)
        return;
    row = std::clamp(row, 1, Rows() - 1);
    col = std::clamp(col, FixedCols(), Cols() - 1);
    Select(extending ? Selection{mSelection.Row, mSelection.Col, row, col} : Selection{row, col, row, col});
    BringIntoView(row, col);
}

bool TextGrid::IsSelected(int row, int col) const
{
    return IsBetween(row, mSelection.Row, mSelection.RowSel) &&
           IsBetween(col, mSelection.Col, mSelection.ColSel);
}

void TextGrid::PaintCell(QPainter& painter, int row, int col) const
{
    const QRect cell(ToPixels(ColPos(col)), ToPixels(RowPos(row)), ToPixels(ColWidth(col)),
                     ToPixels(RowHeight()));
    if (cell.isEmpty() || cell.right() < 0)
        return;

    const bool fixed = row == 0 || col < FixedCols();
    const bool highlighted = row > 0 && mHighlighted && IsSelected(row, col);
    const auto back = highlighted ? QPalette::Highlight : fixed ? QPalette::Window : QPalette::Base;
    painter.fillRect(cell, palette().brush(back));

    QColor line = palette().color(QPalette::Mid);
    line.setAlphaF(fixed ? 1 : 0.5F);
    painter.setPen(line);
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    painter.drawLine(cell.topRight(), cell.bottomRight());

    if (cell.bottom() > viewport()->height())
        return; // half a line cannot be read
    const QRect room = cell.adjusted(kTextInset, 0, -kTextInset, 0);
    painter.setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(mCells.Text(row, col), Qt::ElideRight, room.width()));
}

void TextGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const int lastRow = std::min(Rows() - 1, TopRow() + RowsInView());
    for (int col = 0; col < Cols(); ++col) {
        PaintCell(painter, 0, col);
        for (int row = TopRow(); row <= lastRow; ++row)
            PaintCell(painter, row, col);
    }
}

void TextGrid::resizeEvent(QResizeEvent*)
{
    FitScrollBars();
}

void TextGrid::scrollContentsBy(int, int)
{
    viewport()->update();
    emit Scroll();
}

void TextGrid::keyPressEvent(QKeyEvent* event)
{
    // Keys that an editor over a cell has no use for come here too, and are not for the grid.
    if (!hasFocus())
        return event->ignore();

    const bool extending = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool toEdge = event->modifiers().testFlag(Qt::ControlModifier);
    const int row = extending ? mSelection.RowSel : mSelection.Row;
    const int col = extending ? mSelection.ColSel : mSelection.Col;
    switch (event->key()) {
    case Qt::Key_Up:
        return MoveTo(row - 1, col, extending);
    case Qt::Key_Down:
        return MoveTo(row + 1, col, extending);
    case Qt::Key_Left:
        return MoveTo(row, col - 1, extending);
    case Qt::Key_Right:
        return MoveTo(row, col + 1, extending);
    case Qt::Key_PageUp:
        return MoveTo(row - RowsInView(), col, extending);
    case Qt::Key_PageDown:
        return MoveTo(row + RowsInView(), col, extending);
    case Qt::Key_Home:
        return MoveTo(toEdge ? 1 : row, 0, extending);
    case Qt::Key_End:
        return MoveTo(toEdge ? Rows() : row, Cols(), extending);
    default:
        event->ignore();
    }
}

void TextGrid::keyReleaseEvent(QKeyEvent* event)
{
    if (hasFocus() && !event->isAutoRepeat())
        emit KeyUp(event->key());
    event->ignore();
}

void TextGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint place = PlaceOf(event);
    const int row = RowAt(place.y());
    const int col = ColAt(place.x());
    mSelectingWithMouse = mCells.IsDataRow(row);
    if (mSelectingWithMouse)
        Select(col < FixedCols() ? Selection{row, 0, row, Cols() - 1} : Selection{row, col, row, col});
    emit MouseDown(place);
}

void TextGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void TextGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!mSelectingWithMouse || event->buttons() == Qt::NoButton)
        return;
    const QPoint place = PlaceOf(event);
    const int row = place.y() < RowHeight() ? TopRow() - 1 : RowAt(place.y());
    const bool wholeRows = mSelection.Col < FixedCols();
    const int dataRow = std::max(1, std::min(row, Rows() - 1));
    Select({mSelection.Row, mSelection.Col, dataRow, wholeRows ? Cols() - 1 : ColAt(place.x())});
    BringIntoView(dataRow, ColAt(place.x()));
    emit MouseMove(place);
}

void TextGrid::mouseReleaseEvent(QMouseEvent*)
{
    mSelectingWithMouse = false;
    emit MouseUp();
}

} // namespace duzo::controls
