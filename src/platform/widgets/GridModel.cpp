#include "platform/widgets/GridModel.h"

#include "platform/widgets/GridText.h"

#include <algorithm>
#include <numeric>

namespace duzo {

const GridCell& GridModel::Cell(int row, int column) const
{
    static const GridCell empty;
    const auto& cells = RowAt(row).cells;
    return column < std::ssize(cells) ? cells.at(column) : empty;
}

QString GridModel::Text(int row, int column) const
{
    return CellText(ColumnAt(column), Cell(row, column));
}

void GridModel::SetColumns(std::vector<GridColumn> columns)
{
    beginResetModel();
    mColumns = std::move(columns);
    mRows.clear();
    ++mRevision;
    endResetModel();
}

void GridModel::SetRows(std::vector<GridRow> rows)
{
    beginResetModel();
    mRows = std::move(rows);
    ++mRevision;
    endResetModel();
}

void GridModel::AddRow(GridRow row)
{
    beginInsertRows({}, rowCount(), rowCount());
    mRows.push_back(std::move(row));
    endInsertRows();
}

void GridModel::RemoveRow(int row)
{
    beginRemoveRows({}, row, row);
    mRows.erase(mRows.begin() + row);
    ++mRevision;
    endRemoveRows();
}

void GridModel::MoveRow(int from, int to)
{
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    GridRow moved = std::move(mRows.at(from));
    mRows.erase(mRows.begin() + from);
    mRows.insert(mRows.begin() + to, std::move(moved));
    ++mRevision;
    endMoveRows();
}

std::vector<int> GridModel::SortedOrder(int column, Qt::SortOrder order) const
{
    const GridColumn& design = ColumnAt(column);
    std::vector<GridCell> values;
    values.reserve(mRows.size());
    for (int row = 0; row < rowCount(); ++row) {
        if (design.kind == ColumnKind::Pick)
            values.emplace_back(Text(row, column));
        else if (design.kind == ColumnKind::Tick)
            values.emplace_back(Cell(row, column) == GridCell(true));
        else
            values.push_back(Cell(row, column));
    }

    std::vector<int> sorted(mRows.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::ranges::stable_sort(sorted, [&](int left, int right) {
        return order == Qt::AscendingOrder ? CellPrecedes(values[left], values[right])
                                           : CellPrecedes(values[right], values[left]);
    });
    return sorted;
}

void GridModel::SortRows(int column, Qt::SortOrder order)
{
    Q_EMIT layoutAboutToBeChanged({}, VerticalSortHint);
    std::vector<GridRow> sorted;
    sorted.reserve(mRows.size());
    std::vector<int> newPlace(mRows.size());
    for (const int row : SortedOrder(column, order)) {
        newPlace[row] = static_cast<int>(sorted.size());
        sorted.push_back(std::move(mRows[row]));
    }
    mRows = std::move(sorted);
    ++mRevision;

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& held : before)
        after.append(index(newPlace[held.row()], held.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, VerticalSortHint);
}

void GridModel::SetCell(int row, int column, GridCell value)
{
    auto& cells = mRows.at(row).cells;
    cells.resize(std::max(cells.size(), mColumns.size()));
    cells.at(column) = std::move(value);
    AnnounceChange(row);
}

void GridModel::SetRowColour(int row, const QColor& colour)
{
    mRows.at(row).colour = colour;
    AnnounceChange(row);
}

void GridModel::AnnounceChange(int row)
{
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mColumns.size());
}

// The grid paints from the cells themselves; this is what a screen reader is told.
QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const bool isTick = ColumnAt(index.column()).kind == ColumnKind::Tick;
    if (role == Qt::CheckStateRole && isTick)
        return Cell(index.row(), index.column()) == GridCell(true) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole && !isTick)
        return Text(index.row(), index.column());
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount())
        return ColumnAt(section).heading;
    return {};
}

} // namespace duzo
