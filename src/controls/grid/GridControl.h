#pragma once

#include "controls/grid/EditorPool.h"
#include "controls/grid/RowDragger.h"

#include <QVariant>
#include <QWidget>

namespace duzo::controls {

class TextGrid;

/// What Cellwright and Cellview have in common: the grid of texts under its header (row 0), the blank
/// line for a new row, deleting by key and moving by mouse. They differ in how cells get their editors.
///
/// A host sets the flags, declares the columns, and then fills the rows. Lengths are in twips. A member
/// that fails throws Failure. A host may call any member from inside any event.
class GridControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool DebugMode MEMBER mDebugMode STORED false)
    /// Rows can be dragged to another place.
    Q_PROPERTY(bool AllowSequencing MEMBER mAllowSequencing STORED false)
    /// The last row is a blank line for new data.
    Q_PROPERTY(bool AllowAdd MEMBER mAllowAdd STORED false)
    /// Column 0 is fixed and, when AllowAdd is set too, the Delete key removes the current row.
    Q_PROPERTY(bool AllowDelete MEMBER mAllowDelete STORED false)
    Q_PROPERTY(int Row READ Row WRITE SetRow STORED false)

public:
    /// Caption, width, caption, width...
    Q_INVOKABLE void DeclareColumns(const QVariantList& headerWidth);
    /// Takes a list of columns, each a list with one text for every data row.
    Q_INVOKABLE void LoadTextArray(const QVariantList& dataArray);
    /// Adds a row, above the new-row line, from cells that are separated by tabs.
    Q_INVOKABLE void AddItem(const QString& addItemString);
    /// Removes the rows, but not the columns.
    Q_INVOKABLE virtual void Clear();
    Q_INVOKABLE QString TextMatrix(int row, int col) const;
    Q_INVOKABLE void SetTextMatrix(int row, int col, const QString& text);

    /// The header counts.
    int Rows() const;
    void SetRows(int rows);
    int Row() const;
    void SetRow(int row);

    QSize sizeHint() const override;

signals:
    /// `toIndex` is the row it was dropped on, which after a move up lies just above the moved row.
    void RowMoved(int fromIndex, int toIndex);
    void RowColChange();
    void AddedNewRow();
    /// A handler sets `cancel` to keep the row.
    void AboutToDelete(int index, bool& cancel);

protected:
    /// Editors stand this far right of and below their cell's corner, which makes up for the grid's border.
    static constexpr int kEditorInset = 50;

    /// A drag starts once the pointer has gone `dragDistance`.
    GridControl(QWidget* parent, int dragDistance);

    /// For a destructor: what the grid and the editors signal while they are taken down goes unheard.
    void Disconnect();

    // Where the two controls do more.
    virtual void OnColumnsSized() {}
    virtual void OnTextsChanged() {}
    virtual void OnRowRemoved(int row) = 0;
    /// The row that was number `from` is now number `to`.
    virtual void OnRowMoved(int from, int to) = 0;

    void RemoveGridRow(int row);
    /// The new-row rule: a line that has been edited becomes an ordinary row, and a new line follows it.
    void AddNewRowIfLast(int editedRow);
    /// Selects the whole of a data row; false, with nothing changed, for any other row.
    bool SelectWholeRow(int row);

    void resizeEvent(QResizeEvent* event) override;

    bool mDebugMode = false;
    bool mAllowSequencing = false;
    bool mAllowAdd = false;
    bool mAllowDelete = false;
    TextGrid* grdGrid;
    EditorPool mPool;

private:
    int LastOrdinaryRow() const;
    void AppendBlankRow();
    bool CanDelete(int row) const;
    void grdGrid_KeyUp(int key);
    void MoveRowBelow(int from, int to);

    RowDragger mDragger;
};

} // namespace duzo::controls
