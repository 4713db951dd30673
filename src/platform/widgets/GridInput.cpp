#include "platform/widgets/GridInput.h"

#include "platform/widgets/Grid.h"
#include "platform/widgets/GridEditor.h"
#include "platform/widgets/GridModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace duzo {
namespace {

constexpr int kTypeAheadMilliseconds = 2000;
constexpr int kDragScrollMilliseconds = 60;

bool IsEditableTick(const GridColumn& column)
{
    return column.editable && column.kind == ColumnKind::Tick;
}

bool IsTypedInto(const GridColumn& column)
{
    return column.editable && column.buttons.empty() && column.kind != ColumnKind::Tick &&
           column.kind != ColumnKind::Pick;
}

} // namespace

GridInput::GridInput(Grid& grid, GridPainter& painter) : QObject(&grid), mGrid(grid), mPainter(painter)
{
    grid.installEventFilter(this);
    grid.viewport()->installEventFilter(this);
    grid.viewport()->setMouseTracking(true);
    mDragScroller.setInterval(kDragScrollMilliseconds);
    connect(&mDragScroller, &QTimer::timeout, this, [this] {
        const int beyond = mPointer.y() - std::clamp(mPointer.y(), 0, mGrid.viewport()->height());
        if (beyond == 0)
            return;
        mGrid.verticalScrollBar()->triggerAction(beyond < 0 ? QScrollBar::SliderSingleStepSub
                                                            : QScrollBar::SliderSingleStepAdd);
        FollowDrag();
    });
}

bool GridInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &mGrid)
        return HandleMouse(*event);
    if (event->type() != QEvent::KeyPress || !mGrid.isEnabled())
        return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return false;
    // A key that is not accepted goes on to the window, for its default and cancel buttons.
    key.setAccepted(!mGrid.IsEditing() && HandleKey(key));
    return true;
}

bool GridInput::HandleMouse(QEvent& event)
{
    if (event.type() == QEvent::Leave)
        mPainter.PointAt(std::nullopt, false);
    const auto* mouse = dynamic_cast<QMouseEvent*>(&event);
    if (!mouse || !mGrid.isEnabled())
        return false;

    const QPoint point = mouse->position().toPoint();
    if (event.type() == QEvent::MouseMove)
        MouseMove(point);
    else if (mouse->button() != Qt::LeftButton)
        return true;
    else if (event.type() == QEvent::MouseButtonPress)
        MouseDown(point);
    else if (event.type() == QEvent::MouseButtonRelease)
        MouseUp(point);
    else if (event.type() == QEvent::MouseButtonDblClick)
        DoubleClick(point);
    return true;
}

void GridInput::MouseDown(const QPoint& point)
{
    EndPress();
    mTyped.clear();
    const QModelIndex cell = mGrid.indexAt(point);
    const auto button = ButtonAt(point);
    if (!cell.isValid()) {
        mGrid.CommitEdit();
    } else if (mGrid.GoTo(cell.row(), cell.column()) &&
               QApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        // Had a handler asked a question, the button would be up by now, and no release would end the press.
        mPress = Press{point, cell.row(), cell.column(), button, mGrid.mModel->Revision()};
        mPainter.PointAt(button, true);
    }
}

void GridInput::MouseMove(const QPoint& point)
{
    mPointer = point;
    if (!mPress)
        return mPainter.PointAt(ButtonAt(point), false);
    if (mPress->button)
        return mPainter.PointAt(mPress->button, ButtonAt(point) == mPress->button);
    const bool farEnough = qAbs(point.y() - mPress->point.y()) >= QApplication::startDragDistance();
    if (mMovable && (mDropGap || farEnough))
        FollowDrag();
}

void GridInput::MouseUp(const QPoint& point)
{
    const auto press = mPress;
    const auto gap = mDropGap;
    EndPress();
    if (!press || press->revision != mGrid.mModel->Revision())
        return;

    // Making a half-shown row current scrolls it from under a mouse that has not moved.
    const bool still = (point - press->point).manhattanLength() < QApplication::startDragDistance();
    if (gap) {
        mGrid.DragRow(press->row, *gap > press->row ? *gap - 1 : *gap);
    } else if (press->button) {
        if (still || ButtonAt(point) == press->button)
            mGrid.PressButton(press->row,
                              mGrid.ColumnAt(press->column).buttons.at(press->button->button).name);
    } else if (still || mGrid.rowAt(point.y()) == press->row) {
        mGrid.ClickCell(press->row, press->column);
    }
}

// A hasty second click toggles a tick back, but does not run a button's command twice.
void GridInput::DoubleClick(const QPoint& point)
{
    EndPress();
    const QModelIndex cell = mGrid.indexAt(point);
    if (!cell.isValid() || ButtonAt(point))
        return;
    if (IsEditableTick(mGrid.ColumnAt(cell.column())))
        MouseDown(point);
    else
        mGrid.DoubleClickCell(cell.row(), cell.column());
}

std::optional<GridButtonPlace> GridInput::ButtonAt(const QPoint& point) const
{
    const QModelIndex cell = mGrid.indexAt(point);
    if (!cell.isValid())
        return std::nullopt;
    const auto& buttons = mGrid.ColumnAt(cell.column()).buttons;
    for (int button = 0; button < std::ssize(buttons); ++button) {
        if (mGrid.ButtonRect(cell.row(), buttons[button].name).contains(point))
            return GridButtonPlace{cell.row(), cell.column(), button};
    }
    return std::nullopt;
}

// The dragged row takes the place of the row under the mouse.
void GridInput::FollowDrag()
{
    const int under = mGrid.rowAt(std::clamp(mPointer.y(), 0, mGrid.viewport()->height() - 1));
    const int target = under < 0 ? mGrid.RowCount() - 1 : under;
    mDropGap = target > mPress->row ? target + 1 : target;
    mGrid.viewport()->setCursor(Qt::ClosedHandCursor);
    mGrid.viewport()->update();
    if (!mDragScroller.isActive())
        mDragScroller.start();
}

void GridInput::EndPress()
{
    if (mDropGap) {
        mGrid.viewport()->unsetCursor();
        mGrid.viewport()->update();
    }
    mPress.reset();
    mDropGap.reset();
    mDragScroller.stop();
    mPainter.PointAt(std::nullopt, false);
}

bool GridInput::HandleKey(QKeyEvent& key)
{
    if (mDropGap) {
        if (key.key() == Qt::Key_Escape)
            EndPress();
        return true;
    }
    if (mGrid.RowCount() == 0)
        return false;

    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    const bool alt = key.modifiers().testFlag(Qt::AltModifier);
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return PressEnter();
    case Qt::Key_F2:
        return OpenCurrentCell();
    case Qt::Key_Space:
        return (!IsTypingAhead() && PressSpace()) || TypeText(key);
    case Qt::Key_Up:
        return control && mMovable ? MoveCurrentRow(-1) : Navigate(key.key());
    case Qt::Key_Down:
        if (alt)
            return OpenCurrentCell();
        return control && mMovable ? MoveCurrentRow(1) : Navigate(key.key());
    default:
        // Ctrl with Alt is how some keyboards type a character.
        return Navigate(key.key()) || (control == alt && TypeText(key));
    }
}

bool GridInput::Navigate(int key)
{
    const std::vector<int> shown = mGrid.ShownColumns();
    const int page = std::max(1, mGrid.viewport()->height() / mGrid.rowHeight(0) - 1);
    const int last = mGrid.RowCount() - 1;
    int row = mGrid.CurrentRow().value_or(-1);
    auto place = std::ranges::find(shown, mGrid.CurrentColumn()) - shown.begin();
    switch (key) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = last;
        break;
    case Qt::Key_Left:
        --place;
        break;
    case Qt::Key_Right:
        ++place;
        break;
    default:
        return false;
    }
    mTyped.clear();
    const bool withinColumns = place >= 0 && place < std::ssize(shown);
    mGrid.GoTo(std::clamp(row, 0, last), withinColumns ? shown[place] : mGrid.CurrentColumn());
    if (mGrid.CurrentRow() && (key == Qt::Key_Left || key == Qt::Key_Right))
        mGrid.scrollTo(mGrid.currentIndex());
    return true;
}

bool GridInput::MoveCurrentRow(int step)
{
    if (const auto row = mGrid.CurrentRow())
        mGrid.DragRow(*row, *row + step);
    return true;
}

bool GridInput::PressEnter()
{
    const auto row = mGrid.CurrentRow();
    if (!row)
        return false;
    if (!mGrid.DblClick.IsHandled())
        return IsTypedInto(mGrid.ColumnAt(mGrid.CurrentColumn())) && OpenCurrentCell();
    mGrid.DblClick.RaiseGuarded();
    return true;
}

bool GridInput::PressSpace()
{
    const auto row = mGrid.CurrentRow();
    if (!row)
        return Navigate(Qt::Key_Home);
    if (OpenCurrentCell())
        return true;
    if (const auto tick = mGrid.TickColumn()) {
        mGrid.mEditor->Begin(*row, *tick);
        return true;
    }
    for (const int column : mGrid.ShownColumns()) {
        if (!mGrid.ColumnAt(column).buttons.empty()) {
            mGrid.mEditor->OfferButtons(*row, column);
            return true;
        }
    }
    return false;
}

bool GridInput::OpenCurrentCell()
{
    const auto row = mGrid.CurrentRow();
    if (!row)
        return false;
    const int column = mGrid.CurrentColumn();
    if (!mGrid.ColumnAt(column).buttons.empty())
        mGrid.mEditor->OfferButtons(*row, column);
    else if (mGrid.ColumnAt(column).editable)
        mGrid.mEditor->Begin(*row, column);
    else
        return false;
    return true;
}

bool GridInput::TypeText(QKeyEvent& key)
{
    if (key.text().isEmpty() || !key.text().front().isPrint())
        return false;
    if (mGrid.CurrentRow() && IsTypedInto(mGrid.ColumnAt(mGrid.CurrentColumn()))) {
        OpenCurrentCell();
        mGrid.mEditor->Type(key);
    } else {
        TypeAhead(key.text());
    }
    return true;
}

bool GridInput::IsTypingAhead() const
{
    return !mTyped.isEmpty() && !mSinceTyping.hasExpired(kTypeAheadMilliseconds);
}

void GridInput::TypeAhead(const QString& text)
{
    mTyped = IsTypingAhead() ? mTyped + text : text;
    mSinceTyping.start();
    const int column = mGrid.CurrentColumn();
    for (int row = 0; row < mGrid.RowCount(); ++row) {
        if (mGrid.Text(row, column).startsWith(mTyped, Qt::CaseInsensitive)) {
            mGrid.GoTo(row, column);
            return;
        }
    }
}

} // namespace duzo
