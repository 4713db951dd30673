#pragma once

#include "platform/widgets/GridData.h"

#include <QAbstractTableModel>

namespace duzo {

/// The columns and rows of a Grid, in the order shown. Texts are made only when they are asked for.
class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<GridColumn>& Columns() const { return mColumns; }
    const std::vector<GridRow>& Rows() const { return mRows; }
    const GridColumn& ColumnAt(int column) const { return mColumns.at(column); }
    const GridRow& RowAt(int row) const { return mRows.at(row); }
    const GridCell& Cell(int row, int column) const;
    QString Text(int row, int column) const;

    /// Changes whenever a row number may have come to mean another record.
    int Revision() const { return mRevision; }

    void SetColumns(std::vector<GridColumn> columns);
    /// For changing a column in place; the caller lays the grid out afterwards.
    GridColumn& ColumnToChange(int column) { return mColumns.at(column); }

    void SetRows(std::vector<GridRow> rows);
    void AddRow(GridRow row);
    void RemoveRow(int row);
    void MoveRow(int from, int to);
    /// Rows that compare equal keep their order, and the current row stays with its record.
    void SortRows(int column, Qt::SortOrder order);

    void SetCell(int row, int column, GridCell value);
    void SetRowColour(int row, const QColor& colour);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<int> SortedOrder(int column, Qt::SortOrder order) const;
    void AnnounceChange(int row);

    std::vector<GridColumn> mColumns;
    std::vector<GridRow> mRows;
    int mRevision = 0;
};

} // namespace duzo
