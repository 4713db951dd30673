#pragma once

#include "platform/widgets/Event.h"
#include "platform/widgets/GridData.h"

#include <QTableView>

#include <functional>
#include <iterator>

namespace duzo {

class GridEditor;
class GridHeader;
class GridInput;
class GridModel;
struct GridButtonPlace;

/// The one list of the program: rows of typed cells under a row of headings.
///
///     enum { colClient, colAmount, colBanked };
///     auto* grdCash = new Grid(this, "grdCash", {
///         {.heading = "Client", .width = 1800, .stretch = true},
///         {.heading = "Amount", .kind = ColumnKind::Amount},
///         {.heading = "Banked?", .kind = ColumnKind::Tick, .editable = true},
///     });
///     grdCash->Fill(UnbankedCash(), [](const Payment& payment) {
///         return GridRow{.key = payment.id, .cells = {payment.client, payment.amount, false}};
///     });
///     for (const PaymentID payment : grdCash->TickedKeys<PaymentID>()) ...
///
/// Rows count from 0 in the order shown; columns count from 0, hidden ones included. The user
/// sorts by a heading, finds a row by typing the start of its text in the current column, and edits
/// an editable cell by a click, F2 or typing; Space toggles a tick. Any handler may refill the grid.
class Grid : public QTableView {
public:
    Grid(QWidget* parent, const QString& name);
    Grid(QWidget* parent, const QString& name, std::vector<GridColumn> columns);

    // Columns

    /// Replaces the columns and removes all rows.
    void SetColumns(std::vector<GridColumn> columns);
    int ColumnCount() const;
    const GridColumn& ColumnAt(int column) const;
    std::vector<int> ShownColumns() const;
    void SetHeading(int column, const QString& heading);
    void SetColumnShown(int column, bool shown);
    void SetChoices(int column, std::vector<GridChoice> choices);
    /// With no buttons, the column shows its values again.
    void SetButtons(int column, std::vector<GridButton> buttons);
    /// Drops the width hints, so that every column fits its contents, now and after each fill.
    void FitToContents();

    /// Whether a click on a heading sorts. On at first.
    void SetSortable(bool sortable);
    /// Whether the user can move a row, by dragging it or with Ctrl+Up and Ctrl+Down. Off at first.
    void SetRowsMovable(bool movable);

    // Rows

    /// Replaces all rows. They stand in the order given, none is current, and an open edit is
    /// dropped. The view stays where it is scrolled to if the row at its top is still listed.
    void SetRows(std::vector<GridRow> rows);
    /// SetRows with one row for each record.
    template <class Records, class ToRow>
    void Fill(const Records& records, ToRow toRow);
    void Clear() { SetRows({}); }
    void AddRow(GridRow row);
    /// When it was the current row, none is current afterwards.
    void RemoveRow(int row);
    int RowCount() const;
    const GridRow& RowAt(int row) const;
    void SetRowColour(int row, const QColor& colour);

    // Cells. Setting one raises no edit event.

    const GridCell& Cell(int row, int column) const;
    /// The cell's value; T{} when it holds no T.
    template <class T>
    T Value(int row, int column) const
    {
        return Cell(row, column).As<T>().value_or(T{});
    }
    /// The text shown.
    QString Text(int row, int column) const;
    void SetCell(int row, int column, GridCell value);

    // Keys

    template <class T>
    T KeyAt(int row) const
    {
        return RowAt(row).key.As<T>().value_or(T{});
    }
    /// The keys of all rows, in the order shown.
    template <class T>
    std::vector<T> Keys() const;
    std::optional<int> FindKey(const GridCell& key) const;

    // The current row

    std::optional<int> CurrentRow() const;
    template <class T>
    std::optional<T> CurrentKey() const;
    /// Makes the row current and scrolls to it. False, with nothing changed, when there is no such
    /// row.
    bool Select(int row);
    bool SelectKey(const GridCell& key);
    void SelectNone();

    // Ticks: those of the editable Tick column, or else of the first Tick column

    bool IsTicked(int row) const;
    void SetTicked(int row, bool ticked);
    void SetAllTicks(bool ticked);
    std::vector<int> TickedRows() const;
    template <class T>
    std::vector<T> TickedKeys() const;

    // Editing

    bool IsEditing() const;
    /// Ends an open edit as Enter does. False when its text is refused or cannot be saved: the editor
    /// then stays open. Call it before a command reads the cells or closes the window.
    bool CommitEdit();
    void CancelEdit();

    // What the user does. The mouse and the keyboard end up here, with all vetoes and events.

    /// Makes the cell current, and toggles its tick or opens its editor if it is editable.
    void ClickCell(int row, int column);
    void DoubleClickCell(int row, int column);
    /// Types the text into the cell, or picks the choice with that text, and presses Enter. False
    /// when the edit is refused.
    bool EditCell(int row, int column, const QString& text);
    void PressButton(int row, const QString& name);
    /// Sorts by the column; a second time, the other way round.
    void ClickHeading(int column);
    void DragRow(int from, int to);

    /// Where things are drawn: in viewport(), and for the heading in horizontalHeader()->viewport().
    QRect CellRect(int row, int column) const;
    QRect ButtonRect(int row, const QString& name) const;
    QRect HeadingRect(int column) const;

    // Events

    /// A row was clicked; it is the current one.
    Event<void()> Click{this, "Click"};
    /// The current row was double-clicked, or Enter was pressed on it.
    Event<void()> DblClick{this, "DblClick"};
    /// Another row is current, or none is any more; by the user or by code.
    Event<void()> CurrentRowChanged{this, "CurrentRowChanged"};
    /// An editable cell is about to be edited or ticked.
    Event<bool(int row, int column)> BeforeEdit{this, "BeforeEdit"};
    /// Checks the text typed or picked. After it, the grid itself silently refuses a text that
    /// is not empty and cannot be read as the column's kind.
    Event<bool(int row, int column, const QString& text)> ValidateEdit{this, "ValidateEdit"};
    /// The cell now holds what the user typed, picked or ticked. When the handler fails, the cell gets its
    /// former value back.
    Event<void(int row, int column)> AfterEdit{this, "AfterEdit"};
    /// The row is the current one.
    Event<void(int row, const QString& name)> ButtonClick{this, "ButtonClick"};
    Event<void(int column)> AfterSort{this, "AfterSort"};
    /// Only when the row was dropped at another place. When the handler fails, the row goes back.
    Event<void(int from, int to)> RowMoved{this, "RowMoved"};

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void updateGeometries() override;

private:
    friend class GridEditor;
    friend class GridInput;

    bool HasRow(int row) const { return row >= 0 && row < RowCount(); }
    std::optional<int> TickColumn() const;
    int CurrentColumn() const;
    /// Ends an open edit and makes the cell current, for the user. False when that was refused, or
    /// when a handler has changed which record the row holds.
    bool GoTo(int row, int column);
    /// True when that is another row than before.
    bool MakeCurrent(int row, int column);
    void RaiseCurrentRowChanged();
    std::optional<GridButtonPlace> FindButton(int row, const QString& name) const;
    void ScrollToCurrentRow();
    void MarkCurrentColumn();
    void LayOutColumns();
    void TakeMeasureOfFont();

    GridModel* mModel;
    GridHeader* mHeader;
    GridEditor* mEditor;
    GridInput* mInput;
    int mCurrentColumn = 0;
    bool mSortable = true;
    bool mRaisingCurrentRowChanged = false;
};

template <class Records, class ToRow>
void Grid::Fill(const Records& records, ToRow toRow)
{
    std::vector<GridRow> rows;
    rows.reserve(std::size(records));
    for (const auto& record : records)
        rows.push_back(std::invoke(toRow, record));
    SetRows(std::move(rows));
}

template <class T>
std::vector<T> Grid::Keys() const
{
    std::vector<T> keys;
    for (int row = 0; row < RowCount(); ++row)
        keys.push_back(KeyAt<T>(row));
    return keys;
}

template <class T>
std::optional<T> Grid::CurrentKey() const
{
    const auto row = CurrentRow();
    return row ? RowAt(*row).key.As<T>() : std::nullopt;
}

template <class T>
std::vector<T> Grid::TickedKeys() const
{
    std::vector<T> keys;
    for (const int row : TickedRows())
        keys.push_back(KeyAt<T>(row));
    return keys;
}

} // namespace duzo
