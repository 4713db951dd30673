#pragma once

#include "platform/widgets/GridPainter.h"

#include <QElapsedTimer>
#include <QTimer>

class QKeyEvent;
class QMouseEvent;

namespace duzo {

class Grid;

/// Turns the mouse and the keyboard into a Grid's commands. It takes the place of the view's own
/// handling, so that no handler runs, and refills the grid, while Qt is in the middle of a row.
class GridInput : public QObject {
public:
    GridInput(Grid& grid, GridPainter& painter);

    void SetRowsMovable(bool movable) { mMovable = movable; }
    bool RowsAreMovable() const { return mMovable; }
    /// While a row is dragged: the row above which it would be dropped, or the count of rows.
    std::optional<int> DropGap() const { return mDropGap; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Press {
        QPoint point;
        int row;
        int column;
        std::optional<GridButtonPlace> button;
        int revision;
    };

    bool HandleMouse(QEvent& event);
    void MouseDown(const QPoint& point);
    void MouseMove(const QPoint& point);
    void MouseUp(const QPoint& point);
    void DoubleClick(const QPoint& point);
    std::optional<GridButtonPlace> ButtonAt(const QPoint& point) const;
    void FollowDrag();
    void EndPress();

    bool HandleKey(QKeyEvent& key);
    bool Navigate(int key);
    bool MoveCurrentRow(int step);
    bool PressEnter();
    bool PressSpace();
    bool OpenCurrentCell();
    bool TypeText(QKeyEvent& key);
    bool IsTypingAhead() const;
    void TypeAhead(const QString& text);

    Grid& mGrid;
    GridPainter& mPainter;
    bool mMovable = false;
    std::optional<Press> mPress;
    std::optional<int> mDropGap;
    QPoint mPointer;
    QTimer mDragScroller;
    QString mTyped;
    QElapsedTimer mSinceTyping;
};

} // namespace duzo
