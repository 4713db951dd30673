#include "controls/grid/RowDragger.h"

#include "controls/component/Conventions.h"
#include "controls/grid/TextGrid.h"

#include <QFrame>

namespace duzo::controls {
namespace {

constexpr int kIndicatorHeight = 135;

} // namespace

RowDragger::RowDragger(TextGrid& grid, int distance, std::function<int()> lastMovableRow)
    : mGrid(grid), mDistance(distance), mLastMovableRow(std::move(lastMovableRow)),
      box(new QFrame(grid.parentWidget()))
{
    box->setObjectName("box");
    box->setBackgroundRole(QPalette::Highlight);
    box->setAutoFillBackground(true);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->hide();

    connect(&grid, &TextGrid::MouseDown, this, &RowDragger::Pick);
    connect(&grid, &TextGrid::MouseMove, this, &RowDragger::Follow);
    connect(&grid, &TextGrid::MouseUp, this, &RowDragger::Drop);
}

void RowDragger::Pick(QPoint place)
{
    if (mUnderWay)
        return; // a second button does not change which row is held
    const int row = mGrid.RowAt(place.y());
    mSourceRow = row >= 1 && row <= mLastMovableRow() ? std::optional(row) : std::nullopt;
    mDownAt = place;
}

void RowDragger::Follow(QPoint place)
{
    const QPoint way = place - mDownAt;
    if (!mSourceRow || (!mUnderWay && std::max(std::abs(way.x()), std::abs(way.y())) < mDistance))
        return;
    mUnderWay = true;

    const int target = mGrid.RowAt(place.y()) == 0 ? 0 : std::min(mGrid.Selected().RowSel, mLastMovableRow());
    mGrid.SetHighlighted(false);
    mGrid.SetRow(target);
    box->setGeometry(mGrid.x(), mGrid.y() + ToPixels(mGrid.RowPos(target) + mGrid.RowHeight()), mGrid.width(),
                     ToPixels(kIndicatorHeight));
    box->show();
    box->raise();
}

void RowDragger::Drop()
{
    box->hide();
    mGrid.SetHighlighted(true);
    const std::optional<int> from = std::exchange(mSourceRow, std::nullopt);
    if (!std::exchange(mUnderWay, false))
        return;

    // The host may have taken rows away in the meantime.
    const int to = mGrid.Row();
    if (std::max(*from, to) <= mLastMovableRow() && *from != to && *from != to + 1)
        emit Dropped(*from, to);
}

} // namespace duzo::controls
