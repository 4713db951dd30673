#include "platform/widgets/Grid.h"

#include "platform/widgets/GridEditor.h"
#include "platform/widgets/GridHeader.h"
#include "platform/widgets/GridInput.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/GridPainter.h"

#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace duzo {

Grid::Grid(QWidget* parent, const QString& name)
    : QTableView(parent), mModel(new GridModel(this)), mHeader(new GridHeader(this, *mModel)),
      mEditor(new GridEditor(*this))
{
    auto* painter = new GridPainter(*this);
    mInput = new GridInput(*this, *painter);

    setObjectName(name);
    setHorizontalHeader(mHeader);
    setModel(mModel);
    setItemDelegate(painter);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setShowGrid(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The table view would answer these by selecting the column, and so change the current row.
    disconnect(mHeader, SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(mHeader, SIGNAL(sectionEntered(int)), this, nullptr);
    connect(mHeader, &QHeaderView::sectionClicked, this, &Grid::ClickHeading);
    TakeMeasureOfFont();
}

Grid::Grid(QWidget* parent, const QString& name, std::vector<GridColumn> columns) : Grid(parent, name)
{
    SetColumns(std::move(columns));
}

void Grid::SetColumns(std::vector<GridColumn> columns)
{
    Clear();
    mModel->SetColumns(std::move(columns));
    mCurrentColumn = 0;
    mHeader->ForgetUserWidths();
    mHeader->Measure();
}

int Grid::ColumnCount() const
{
    return mModel->columnCount();
}

const GridColumn& Grid::ColumnAt(int column) const
{
    return mModel->ColumnAt(column);
}

std::vector<int> Grid::ShownColumns() const
{
    std::vector<int> shown;
    for (int column = 0; column < ColumnCount(); ++column) {
        if (!ColumnAt(column).hidden)
            shown.push_back(column);
    }
    return shown;
}

void Grid::SetHeading(int column, const QString& heading)
{
    mModel->ColumnToChange(column).heading = heading;
    LayOutColumns();
}

void Grid::SetColumnShown(int column, bool shown)
{
    mModel->ColumnToChange(column).hidden = !shown;
    LayOutColumns();
}

void Grid::SetChoices(int column, std::vector<GridChoice> choices)
{
    mModel->ColumnToChange(column).choices = std::move(choices);
    LayOutColumns();
}

void Grid::SetButtons(int column, std::vector<GridButton> buttons)
{
    mModel->ColumnToChange(column).buttons = std::move(buttons);
    LayOutColumns();
}

void Grid::FitToContents()
{
    for (int column = 0; column < ColumnCount(); ++column)
        mModel->ColumnToChange(column).width = 0;
    LayOutColumns();
}

void Grid::LayOutColumns()
{
    mHeader->Measure();
    mHeader->viewport()->update();
    viewport()->update();
}

void Grid::SetSortable(bool sortable)
{
    mSortable = sortable;
}

void Grid::SetRowsMovable(bool movable)
{
    mInput->SetRowsMovable(movable);
}

void Grid::SetRows(std::vector<GridRow> rows)
{
    CancelEdit();
    const bool hadCurrentRow = CurrentRow().has_value();
    const int top = verticalScrollBar()->value();
    const GridCell topKey = HasRow(top) ? RowAt(top).key : GridCell();

    mModel->SetRows(std::move(rows));
    mHeader->SetSorting(std::nullopt);
    LayOutColumns();
    if (top > 0 && !FindKey(topKey))
        verticalScrollBar()->setValue(0);
    if (hadCurrentRow)
        RaiseCurrentRowChanged();
}

void Grid::AddRow(GridRow row)
{
    mModel->AddRow(std::move(row));
    LayOutColumns();
}

void Grid::RemoveRow(int row)
{
    if (!HasRow(row))
        return;
    CancelEdit();
    const bool wasCurrent = CurrentRow() == row;
    if (wasCurrent)
        selectionModel()->clear();
    mModel->RemoveRow(row);
    if (wasCurrent)
        RaiseCurrentRowChanged();
}

int Grid::RowCount() const
{
    return mModel->rowCount();
}

const GridRow& Grid::RowAt(int row) const
{
    return mModel->RowAt(row);
}

void Grid::SetRowColour(int row, const QColor& colour)
{
    mModel->SetRowColour(row, colour);
}

const GridCell& Grid::Cell(int row, int column) const
{
    return mModel->Cell(row, column);
}

QString Grid::Text(int row, int column) const
{
    return mModel->Text(row, column);
}

void Grid::SetCell(int row, int column, GridCell value)
{
    mModel->SetCell(row, column, std::move(value));
    mHeader->MakeRoomFor(row, column);
}

std::optional<int> Grid::FindKey(const GridCell& key) const
{
    const auto& rows = mModel->Rows();
    const auto found = std::ranges::find(rows, key, &GridRow::key);
    if (found == rows.end())
        return std::nullopt;
    return static_cast<int>(found - rows.begin());
}

std::optional<int> Grid::CurrentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? std::optional(current.row()) : std::nullopt;
}

int Grid::CurrentColumn() const
{
    const std::vector<int> shown = ShownColumns();
    const bool isShown = std::ranges::find(shown, mCurrentColumn) != shown.end();
    return isShown || shown.empty() ? mCurrentColumn : shown.front();
}

bool Grid::Select(int row)
{
    if (!HasRow(row))
        return false;
    if (MakeCurrent(row, CurrentColumn()))
        RaiseCurrentRowChanged();
    return true;
}

bool Grid::SelectKey(const GridCell& key)
{
    const auto row = FindKey(key);
    return row && Select(*row);
}

void Grid::SelectNone()
{
    if (!CurrentRow())
        return;
    selectionModel()->clear();
    viewport()->update();
    RaiseCurrentRowChanged();
}

bool Grid::MakeCurrent(int row, int column)
{
    const bool anotherRow = CurrentRow() != row;
    mCurrentColumn = column;
    selectionModel()->setCurrentIndex(mModel->index(row, column), QItemSelectionModel::NoUpdate);
    ScrollToCurrentRow();
    MarkCurrentColumn();
    return anotherRow;
}

// A handler that refills the grid and selects a row again must not be called for that in turn.
void Grid::RaiseCurrentRowChanged()
{
    if (mRaisingCurrentRowChanged)
        return;
    const QScopedValueRollback raising(mRaisingCurrentRowChanged, true);
    CurrentRowChanged.Raise();
}

std::optional<int> Grid::TickColumn() const
{
    std::optional<int> first;
    for (int column = 0; column < ColumnCount(); ++column) {
        if (ColumnAt(column).kind != ColumnKind::Tick)
            continue;
        if (ColumnAt(column).editable)
            return column;
        first = first.value_or(column);
    }
    return first;
}

bool Grid::IsTicked(int row) const
{
    return Value<bool>(row, TickColumn().value());
}

void Grid::SetTicked(int row, bool ticked)
{
    mModel->SetCell(row, TickColumn().value(), ticked);
}

void Grid::SetAllTicks(bool ticked)
{
    for (int row = 0; row < RowCount(); ++row)
        SetTicked(row, ticked);
}

std::vector<int> Grid::TickedRows() const
{
    std::vector<int> ticked;
    for (int row = 0; row < RowCount(); ++row) {
        if (IsTicked(row))
            ticked.push_back(row);
    }
    return ticked;
}

bool Grid::IsEditing() const
{
    return mEditor->IsOpen();
}

bool Grid::CommitEdit()
{
    return mEditor->Commit();
}

void Grid::CancelEdit()
{
    mEditor->Cancel();
}

} // namespace duzo
