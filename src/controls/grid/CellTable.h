#pragma once

#include <QStringList>

namespace duzo::controls {

/// The texts of a grid. Row 0 is the header, which is always there; the data rows follow it.
/// A row or column out of range throws, with nothing changed.
class CellTable {
public:
    int Rows() const { return static_cast<int>(mRows.size()); }
    int Cols() const { return static_cast<int>(mRows.front().size()); }
    bool IsDataRow(int row) const { return row >= 1 && row < Rows(); }
    bool HasCol(int col) const { return col >= 0 && col < Cols(); }
    void CheckRow(int row) const;
    void CheckCol(int col) const;

    QString Text(int row, int col) const;
    void SetText(int row, int col, const QString& text);

    /// One column for each caption.
    void SetHeader(const QStringList& captions);
    void SetRows(int rows);
    /// Missing cells are empty, and cells beyond the last column are dropped.
    void InsertRow(int row, QStringList cells);
    void RemoveRow(int row);
    /// Afterwards the row is number `to`.
    void MoveRow(int from, int to);

private:
    void CheckDataRow(int row) const;

    QList<QStringList> mRows{QStringList(2)};
};

} // namespace duzo::controls
