// What a Grid does when the user clicks, edits, sorts and drags.

#include "platform/widgets/Grid.h"
#include "platform/widgets/GridEditor.h"
#include "platform/widgets/GridHeader.h"
#include "platform/widgets/GridInput.h"
#include "platform/widgets/GridModel.h"

namespace duzo {

bool Grid::GoTo(int row, int column)
{
    if (!HasRow(row))
        return false;
    const int revision = mModel->Revision();
    const GridCell key = RowAt(row).key;
    const auto holdsSameRecord = [&] {
        return revision == mModel->Revision() || (HasRow(row) && !key.IsEmpty() && RowAt(row).key == key);
    };
    if (!CommitEdit() || !holdsSameRecord())
        return false;
    if (MakeCurrent(row, column) &&
        !Guarded(this, objectName() + "_CurrentRowChanged", [this] { RaiseCurrentRowChanged(); }))
        return false;
    return holdsSameRecord() && CurrentRow() == row;
}

void Grid::ClickCell(int row, int column)
{
    if (!GoTo(row, column))
        return;
    const int revision = mModel->Revision();
    if (Click.RaiseGuarded() && revision == mModel->Revision())
        mEditor->Begin(row, column);
}

void Grid::DoubleClickCell(int row, int column)
{
    if (GoTo(row, column))
        DblClick.RaiseGuarded();
}

bool Grid::EditCell(int row, int column, const QString& text)
{
    return GoTo(row, column) && mEditor->Enter(row, column, text);
}

void Grid::PressButton(int row, const QString& name)
{
    // The handler may replace the buttons, and their names with them.
    const QString pressed = name; // NOLINT(performance-unnecessary-copy-initialization)
    if (const auto place = FindButton(row, name); place && GoTo(row, place->column))
        ButtonClick.RaiseGuarded(row, pressed);
}

void Grid::ClickHeading(int column)
{
    if (!CommitEdit())
        return;
    mCurrentColumn = column;
    MarkCurrentColumn();
    if (!mSortable)
        return;
    const auto& before = mHeader->Sorting();
    const bool reverse = before && before->column == column && before->order == Qt::AscendingOrder;
    const Qt::SortOrder order = reverse ? Qt::DescendingOrder : Qt::AscendingOrder;
    mModel->SortRows(column, order);
    mHeader->SetSorting(GridHeader::SortMark{column, order});
    AfterSort.RaiseGuarded(column);
}

void Grid::DragRow(int from, int to)
{
    if (!mInput->RowsAreMovable() || !GoTo(from, CurrentColumn()) || !HasRow(to) || from == to)
        return;
    mModel->MoveRow(from, to);
    mHeader->SetSorting(std::nullopt);
    ScrollToCurrentRow();
    const int revision = mModel->Revision();
    // When the handler fails, the new order was not saved.
    if (!RowMoved.RaiseGuarded(from, to) && revision == mModel->Revision())
        mModel->MoveRow(to, from);
}

} // namespace duzo
