#include "controls/grid/CellTable.h"

#include "platform/values/Failure.h"

namespace duzo::controls {

void CellTable::CheckRow(int row) const
{
    if (row != 0)
        CheckDataRow(row);
}

void CellTable::CheckCol(int col) const
{
    if (!HasCol(col))
        throw Failure(QString("The grid has no column %1.").arg(col));
}

void CellTable::CheckDataRow(int row) const
{
    if (!IsDataRow(row))
        throw Failure(QString("The grid has no data row %1.").arg(row));
}

QString CellTable::Text(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    return mRows[row][col];
}

void CellTable::SetText(int row, int col, const QString& text)
{
    CheckRow(row);
    CheckCol(col);
    mRows[row][col] = text;
}

void CellTable::SetHeader(const QStringList& captions)
{
    if (captions.isEmpty())
        throw Failure("A grid needs at least one column.");
    mRows.front() = captions;
    for (QStringList& row : mRows)
        row.resize(captions.size());
}

void CellTable::SetRows(int rows)
{
    if (rows < 1)
        throw Failure("A grid cannot lose its header row.");
    mRows.resize(rows, QStringList(Cols()));
}

void CellTable::InsertRow(int row, QStringList cells)
{
    if (row != Rows())
        CheckDataRow(row);
    cells.resize(Cols());
    mRows.insert(row, std::move(cells));
}

void CellTable::RemoveRow(int row)
{
    CheckDataRow(row);
    mRows.removeAt(row);
}

void CellTable::MoveRow(int from, int to)
{
    CheckDataRow(from);
    CheckDataRow(to);
    mRows.move(from, to);
}

} // namespace duzo::controls
