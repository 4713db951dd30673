#pragma once

#include "controls/grid/CellTable.h"

#include <QAbstractScrollArea>

#include <functional>
#include <vector>

namespace duzo::controls {

/// The grid inside Cellwright and Cellview. Unlike in a QTableView, its header row and its fixed
/// column are ordinary cells that can be addressed and be current, and its geometry is up to date
/// the moment a call returns.
///
/// It scrolls by whole rows and columns. Lengths are in twips, and places are measured from the
/// corner inside the border.
class TextGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// The current cell, and the opposite corner of the selected block.
    struct Selection {
        int Row = 0;
        int Col = 0;
        int RowSel = 0;
        int ColSel = 0;

        bool operator==(const Selection&) const = default;
    };

    explicit TextGrid(QWidget* parent);

    const CellTable& Cells() const { return mCells; }
    int Rows() const { return mCells.Rows(); }
    int Cols() const { return mCells.Cols(); }
    void SetText(int row, int col, const QString& text);
    /// Changes rows or columns. The grid's own events follow only when `change` has returned.
    void Reshape(const std::function<void(CellTable&)>& change);

    /// The corner inside the border, in pixels from the outer one.
    static QPoint CellsCorner();

    void SetFixedCols(int cols);
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    /// A column that is scrolled out of view lies to the left of the grid.
    int ColPos(int col) const;
    /// All rows are equally high.
    int RowHeight() const;
    void SetRowHeightMin(int height);
    int RowPos(int row) const;
    /// The row that is or would be at that height: 0 over the header, and up to any number below.
    int RowAt(int y) const;

    /// The first data row in view.
    int TopRow() const;
    void SetTopRow(int row);

    const Selection& Selected() const { return mSelection; }
    int Row() const { return mSelection.Row; }
    /// Makes the row current and shrinks the selection to the current cell.
    void SetRow(int row);
    void Select(Selection selection);
    /// Whether the selection is drawn in the highlight colours, or like any other cell.
    void SetHighlighted(bool highlighted);

signals:
    void RowColChange();
    void SelChange();
    void Scroll();
    void KeyUp(int key);
    void MouseDown(QPoint place);
    /// Only while a button is held.
    void MouseMove(QPoint place);
    void MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int FixedCols() const;
    int LeftCol() const;
    int WidthOfCols(int first, int end) const;
    int ColAt(int x) const;
    int RowsInView() const;
    int LeftColThatShows(int col) const;
    void FitScrollBars();
    void BringIntoView(int row, int col);
    void MoveTo(int row, int col, bool extending);
    bool IsSelected(int row, int col) const;
    void PaintCell(QPainter& painter, int row, int col) const;

    CellTable mCells;
    std::vector<int> mColWidths;
    int mFixedCols = 0;
    int mRowHeightMin = 0;
    Selection mSelection;
    bool mHighlighted = true;
    bool mSelectingWithMouse = false;
};

} // namespace duzo::controls
