#include "controls/cellview/Cellview.h"

#include "controls/cellview/CellTexts.h"
#include "controls/component/Conventions.h"
#include "controls/grid/DataArrays.h"
#include "controls/grid/TextGrid.h"
#include "platform/values/Failure.h"
#include "platform/widgets/Messages.h"

#include <QGuiApplication>
#include <QScopedValueRollback>

namespace duzo::controls {
namespace {

constexpr int kDragDistance = 0;

QList<QStringList> CutIntoRows(const QVariantList& values, int columnCount)
{
    if (columnCount < 1 || values.size() % columnCount != 0)
        throw Failure(
            QString("%1 values do not make a list of %2 columns.").arg(values.size()).arg(columnCount));
    QList<QStringList> rows(values.size() / columnCount);
    for (qsizetype index = 0; index < values.size(); ++index)
        rows[index / columnCount] << values[index].toString();
    return rows;
}

} // namespace

Cellview::Cellview(QWidget* parent) : GridControl(parent, kDragDistance)
{
    connect(grdGrid, &TextGrid::Scroll, this, &Cellview::grdGrid_Scroll);
    connect(&mPool, &EditorPool::Changed, this, &Cellview::ReportChange);
    connect(&mPool, &EditorPool::ButtonClicked, this, &Cellview::ReportButtonClick);
    connect(&mPool, &EditorPool::PictureClicked, this, &Cellview::ReportPictureClick);
    connect(&mPool, &EditorPool::GotFocus, this, &Cellview::SelectControlRow);
    connect(&mPool, &EditorPool::LostFocus, this, &Cellview::ReportLostFocus);
}

void Cellview::AddButton(int column, const QString& name)
{
    DeclareColumnControl(column, name, tgcButton);
}

void Cellview::AddComboBox(int column, const QString& name, int columnCount, const QVariantList& dataArray,
                           const QVariantList& colWidths)
{
    EditorPool::Editor listTemplate = mPool.Create(tgcComboBox);
    FillDroplist(listTemplate.get(), columnCount, CutIntoRows(dataArray, columnCount), colWidths);
    DeclareColumnControl(column, name, tgcComboBox, std::move(listTemplate));
}

void Cellview::AddCheckBox(int column, const QString& name)
{
    DeclareColumnControl(column, name, tgcCheckbox);
}

void Cellview::AddDatePicker(int column, const QString& name)
{
    DeclareColumnControl(column, name, tgcDatePicker);
}

void Cellview::AddPictureBox(int column, const QString& name)
{
    DeclareColumnControl(column, name, tgcPictureBox);
}

void Cellview::AddTextBox(int column, const QString& name)
{
    DeclareColumnControl(column, name, tgcTextBox);
}

void Cellview::FinishedAddIteming()
{
    LayOutCellControls();
}

void Cellview::OnColumnsSized()
{
    DebugMessage(QString("SPIOEJR = ") + (mAllowAdd ? "True" : "False"));
}

void Cellview::DeclareColumnControl(int column, const QString& name, TileGridControls kind,
                                    EditorPool::Editor listTemplate)
{
    grdGrid->Cells().CheckCol(column);
    mColumns.push_back({name, kind, column, std::move(listTemplate)});
}

void Cellview::LayOutCellControls()
{
    if (mLoading)
        return; // only a trace message lets anything in here
    const QScopedValueRollback loading(mLoading, true);
    const int topRow = grdGrid->TopRow();
    const int rows = RowsToLayOut();

    DebugMessage("1");
    for (ColumnControl& column : mColumns)
        KeepControls(column, grdGrid->Cells().HasCol(column.Column) ? rows : 0);

    QWidget* previous = grdGrid;
    for (int line = 0; line < rows; ++line) {
        DebugMessage(QString("2, %1, %2").arg(line + 1).arg(rows));
        for (int number = 1; number <= std::ssize(mColumns); ++number) {
            ColumnControl& column = mColumns[number - 1];
            if (column.controls.empty())
                continue;
            CellControl& control = column.controls[line];
            DebugMessage(QString("3, %1").arg(number));
            DebugMessage(QString("4, %1").arg(column.Kind));
            Fill(column, control, topRow + line);
            DebugMessage("5");
            Place(column, control);
            DebugMessage("6");
            setTabOrder(std::exchange(previous, control.widget.get()), control.widget.get());
            DebugMessage("7");
            DebugMessage("8");
        }
    }
    DebugMessage("3%");
}

int Cellview::RowsToLayOut() const
{
    const int rowsThatFit = ToTwips(height()) / grdGrid->RowHeight() - 1;
    return std::max(0, std::min(Rows() - grdGrid->TopRow(), rowsThatFit));
}

void Cellview::KeepControls(ColumnControl& column, int count)
{
    while (std::ssize(column.controls) < count) {
        EditorPool::Editor widget = mPool.Create(column.Kind);
        if (column.listTemplate)
            CopyComboList(column.listTemplate.get(), widget.get());
        column.controls.push_back({std::move(widget)});
    }
    column.controls.resize(count);
}

void Cellview::Fill(const ColumnControl& column, CellControl& control, int row)
{
    const QString text = TextMatrix(row, column.Column);
    // Typing on the new-row line causes a layout, which must not disturb the typist.
    if (control.widget.get() == mPool.Focused() && control.row == row && control.cellText == text)
        return;
    ShowCellText(column.Kind, control.widget.get(), text);
    control.row = row;
    control.cellText = text;
    control.committedValue = ValueOf(column.Kind, control.widget.get());
}

void Cellview::Place(const ColumnControl& column, const CellControl& control)
{
    mPool.Place(control.widget.get(), grdGrid->ColPos(column.Column) + kEditorInset,
                grdGrid->RowPos(control.row) + kEditorInset, grdGrid->ColWidth(column.Column) - 10,
                grdGrid->RowHeight() - 10);
    control.widget->show();
    control.widget->raise();
}

/// Nothing during a layout, or when the host has taken the cell away without one.
std::optional<Cellview::Cell> Cellview::FindCellOfControl(const QWidget* widget)
{
    const CellTable& cells = grdGrid->Cells();
    for (ColumnControl& column : mColumns) {
        for (CellControl& control : column.controls) {
            if (control.widget.get() != widget)
                continue;
            if (mLoading || !cells.IsDataRow(control.row) || !cells.HasCol(column.Column))
                return std::nullopt;
            ColumnControl& first = *std::ranges::find(mColumns, column.Column, &ColumnControl::Column);
            return Cell{control, column.Kind, control.row, column.Column, first.Name};
        }
    }
    return std::nullopt;
}

void Cellview::WriteCell(const Cell& cell, const QString& text)
{
    grdGrid->SetText(cell.row, cell.column, text);
    cell.control.cellText = text;
}

void Cellview::grdGrid_Scroll()
{
    mPool.FocusGrid();
    LayOutCellControls();
}

void Cellview::SelectControlRow(QWidget* widget)
{
    if (const auto cell = FindCellOfControl(widget))
        SelectWholeRow(cell->row);
}

void Cellview::ReportChange(QWidget* widget)
{
    const auto cell = FindCellOfControl(widget);
    if (!cell)
        return;
    WriteCell(*cell, CellTextOf(cell->kind, widget, cell->control.cellText));
    if (cell->kind == tgcComboBox)
        emit ComboBoxChange(cell->name, cell->row);
    else if (cell->kind == tgcCheckbox)
        emit CheckBoxChange(cell->name, cell->row);
    else if (cell->kind == tgcDatePicker)
        emit DatePickerChange(cell->name, cell->row);
    else
        emit TextBoxChange(cell->name, cell->row);
    AddNewRowIfLast(cell->row);
}

void Cellview::ReportButtonClick(QWidget* widget)
{
    if (const auto cell = FindCellOfControl(widget))
        emit ButtonClick(cell->name, cell->row);
}

void Cellview::ReportPictureClick(QWidget* widget, int shift, QPointF place)
{
    if (const auto cell = FindCellOfControl(widget))
        emit PictureBoxClick(cell->name, cell->row, shift, static_cast<float>(place.x()),
                             static_cast<float>(place.y()));
}

void Cellview::ReportLostFocus(QWidget* widget)
{
    const auto cell = FindCellOfControl(widget);
    if (!cell)
        return;
    const QString value = ValueOf(cell->kind, widget);
    const bool hasChanged = std::exchange(cell->control.committedValue, value) != value;

    // Every change is in the cell already. Writing the control's value once more could only overwrite
    // what the host has put there since, so a date is just brought into its full form.
    if (cell->kind == tgcComboBox) {
        emit ComboBoxLostFocus(cell->name, cell->row, hasChanged);
    } else if (cell->kind == tgcDatePicker) {
        WriteCell(*cell, WithFullDate(TextMatrix(cell->row, cell->column)));
        emit DatePickerLostFocus(cell->name, cell->row, hasChanged);
    } else if (cell->kind == tgcTextBox) {
        emit TextBoxLostFocus(cell->name, cell->row, hasChanged);
    }
}

void Cellview::DebugMessage(const QString& text) const
{
    if (mDebugMode)
        ShowMessage({.text = text, .title = QGuiApplication::applicationDisplayName()});
}

} // namespace duzo::controls
