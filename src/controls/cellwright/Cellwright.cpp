#include "controls/cellwright/Cellwright.h"

#include "controls/component/Conventions.h"
#include "controls/grid/DataArrays.h"
#include "controls/grid/Editors.h"
#include "controls/grid/TextGrid.h"
#include "platform/values/Failure.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cmath>

namespace duzo::controls {
namespace {

constexpr int kDragDistance = 3;

QString TextOf(const QWidget* textBox)
{
    return static_cast<const QLineEdit*>(textBox)->text();
}

/// Where a row is after the one at `from` has gone to `to`.
int RowAfterMove(int row, int from, int to)
{
    if (row == from)
        return to;
    if (from < row && row <= to)
        return row - 1;
    return to <= row && row < from ? row + 1 : row;
}

} // namespace

Cellwright::Cellwright(QWidget* parent) : GridControl(parent, kDragDistance)
{
    QFont cellFont("Times New Roman");
    cellFont.setStyleHint(QFont::Serif);
    cellFont.setPointSizeF(8.25);
    grdGrid->setFont(cellFont);

    connect(grdGrid, &TextGrid::SelChange, this, &Cellwright::SelChange);
    connect(grdGrid, &TextGrid::Scroll, this, &Cellwright::RepositionCellEditors);
    connect(&mPool, &EditorPool::Changed, this, &Cellwright::ReportChange);
    connect(&mPool, &EditorPool::ButtonClicked, this, &Cellwright::ReportButtonClick);
    connect(&mPool, &EditorPool::PictureClicked, this, &Cellwright::ReportPictureClick);
    connect(&mPool, &EditorPool::GotFocus, this, &Cellwright::SelectEditorRow);
    connect(&mPool, &EditorPool::LostFocus, this, &Cellwright::ReportLostFocus);
}

void Cellwright::AddButton(int col, int row, const QString& caption, const QString& name, int customWidth,
                           int customOffset)
{
    AddCellEditor({row, col, customWidth, customOffset, name, tgcButton},
                  [&](QWidget* button) { static_cast<QPushButton*>(button)->setText(caption); });
}

void Cellwright::AddComboBox(int col, int row, int columnCount, const QVariantList& dataArray,
                             const QVariantList& colWidths, const QString& name, int customWidth,
                             int customOffset)
{
    AddCellEditor({row, col, customWidth, customOffset, name, tgcComboBox}, [&](QWidget* combo) {
        FillDroplist(combo, columnCount, RowsOfArray(dataArray), colWidths);
    });
}

void Cellwright::AddCheckBox(int col, int row, int value, const QString& name, int customWidth,
                             int customOffset)
{
    static constexpr std::array states{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    if (value < 0 || value >= std::ssize(states))
        throw Failure(QString("A check box cannot have the value %1.").arg(value));
    AddCellEditor({row, col, customWidth, customOffset, name, tgcCheckbox},
                  [&](QWidget* box) { static_cast<QCheckBox*>(box)->setCheckState(states[value]); });
}

void Cellwright::AddDatePicker(int col, int row, QDate value, const QString& name, int customWidth,
                               int customOffset)
{
    AddCellEditor({row, col, customWidth, customOffset, name, tgcDatePicker},
                  [&](QWidget* picker) { static_cast<DateEditor*>(picker)->SetDate(value); });
}

void Cellwright::AddPictureBox(int col, int row, const QPixmap& pictureToLoad, const QString& name,
                               int customWidth, int customOffset)
{
    AddCellEditor({row, col, customWidth, customOffset, name, tgcPictureBox},
                  [&](QWidget* box) { static_cast<PictureBox*>(box)->setPixmap(pictureToLoad); });
}

void Cellwright::AddTextBox(int col, int row, const QString& text, const QString& name, int customWidth,
                            int customOffset)
{
    AddCellEditor({row, col, customWidth, customOffset, name, tgcTextBox, nullptr, text},
                  [&](QWidget* box) { ShowText(box, text); });
}

QWidget* Cellwright::GetControl(int controlType, int col, int row, const QString& name) const
{
    if (controlType < tgcButton || controlType > tgcTextBox)
        throw Failure(QString("There is no kind of editor with the number %1.").arg(controlType));
    for (const CellEditorRef& editor : mEditors) {
        if (editor->kind == controlType && editor->Col == col && editor->Row == row && row != kRetired &&
            (name.isEmpty() || editor->Name == name))
            return editor->widget.get();
    }
    return nullptr;
}

QWidget* Cellwright::Button(int col, int row, const QString& name) const
{
    return GetControl(tgcButton, col, row, name);
}

QWidget* Cellwright::ComboBox(int col, int row, const QString& name) const
{
    return GetControl(tgcComboBox, col, row, name);
}

QWidget* Cellwright::DatePicker(int col, int row, const QString& name) const
{
    return GetControl(tgcDatePicker, col, row, name);
}

QWidget* Cellwright::TextBox(int col, int row, const QString& name) const
{
    return GetControl(tgcTextBox, col, row, name);
}

void Cellwright::ClearCell(int col, int row)
{
    for (const CellEditorRef& editor : mEditors) {
        if (editor->Col == col && editor->Row == row) {
            editor->Row = editor->Col = kRetired;
            editor->Name = "-1";
            mPool.Hide(editor->widget.get());
        }
    }
}

void Cellwright::RemoveItem(int row)
{
    RemoveGridRow(row);
}

void Cellwright::Clear()
{
    for (const CellEditorRef& editor : std::exchange(mEditors, {})) {
        editor->Row = kRetired;
        editor->widget.reset();
    }
    GridControl::Clear();
}

void Cellwright::OnRowRemoved(int row)
{
    for (const CellEditorRef& editor : mEditors) {
        if (editor->Row == row) {
            editor->Row = kRetired;
            mPool.Hide(editor->widget.get()); // out of sight, it could still be reached by Tab
        } else if (editor->Row > row) {
            --editor->Row;
        }
    }
    RepositionCellEditors();
}

void Cellwright::OnRowMoved(int from, int to)
{
    for (const CellEditorRef& editor : mEditors)
        editor->Row = RowAfterMove(editor->Row, from, to);
    RepositionCellEditors();
}

void Cellwright::resizeEvent(QResizeEvent* event)
{
    GridControl::resizeEvent(event);
    RepositionCellEditors();
}

/// The editor is recorded last, so its first value is not reported and a failure leaves nothing behind.
void Cellwright::AddCellEditor(CellEditor editor, const std::function<void(QWidget*)>& giveFirstValue)
{
    grdGrid->Cells().CheckCol(editor.Col);
    editor.widget = mPool.Create(editor.kind);
    QWidget* widget = editor.widget.get();
    giveFirstValue(widget);

    setTabOrder(mEditors.empty() ? grdGrid : mEditors.back()->widget.get(), widget);
    PositionCellEditor(editor);
    mEditors.push_back(std::make_shared<CellEditor>(std::move(editor)));
    widget->show();
    widget->raise();
}

Cellwright::CellEditorRef Cellwright::RecordOf(const QWidget* widget) const
{
    const auto found =
        std::ranges::find(mEditors, widget, [](const CellEditorRef& editor) { return editor->widget.get(); });
    return found == mEditors.end() ? nullptr : *found;
}

void Cellwright::PositionCellEditor(const CellEditor& editor)
{
    QWidget* widget = editor.widget.get();
    const int gridHeight = ToTwips(height());
    // The host can take rows or a column away, or give the record a cell that the grid never had.
    if (editor.Row < grdGrid->TopRow() || editor.Row >= grdGrid->Rows() ||
        !grdGrid->Cells().HasCol(editor.Col))
        return mPool.SetTop(widget, -ToTwips(widget->height()));
    if (gridHeight < grdGrid->RowPos(editor.Row))
        return mPool.SetTop(widget, gridHeight);

    mPool.Place(widget, grdGrid->ColPos(editor.Col) + editor.CustomOffset + kEditorInset,
                grdGrid->RowPos(editor.Row) + kEditorInset,
                editor.CustomWidth == 0 ? grdGrid->ColWidth(editor.Col) - 20 : editor.CustomWidth,
                grdGrid->RowHeight() - 10);
}

void Cellwright::RepositionCellEditors()
{
    for (const CellEditorRef& editor : mEditors)
        PositionCellEditor(*editor);
}

void Cellwright::SelectEditorRow(QWidget* widget)
{
    const CellEditorRef editor = RecordOf(widget);
    if (editor && SelectWholeRow(editor->Row))
        ScrollToRow(Row());
}

void Cellwright::ScrollToRow(int row)
{
    if (row < grdGrid->TopRow())
        grdGrid->SetTopRow(row);
    const int gridHeight = ToTwips(height());
    if (gridHeight >= grdGrid->RowPos(row) + grdGrid->RowHeight())
        return;
    const int lines = static_cast<int>(std::lrint(static_cast<double>(gridHeight) / grdGrid->RowHeight()));
    grdGrid->SetTopRow(std::min(row, row - (lines - 2) + 1));
}

void Cellwright::ReportChange(QWidget* widget)
{
    const CellEditorRef editor = RecordOf(widget);
    if (!editor)
        return;
    if (editor->kind == tgcComboBox)
        emit ComboBoxChange(editor->Row, editor->Col, editor->Name);
    else if (editor->kind == tgcCheckbox)
        emit CheckBoxChange(editor->Row, editor->Col, editor->Name);
    else if (editor->kind == tgcDatePicker)
        emit DatePickerChange(editor->Row, editor->Col, editor->Name);
    else
        emit TextBoxChange(editor->Row, editor->Col, editor->Name);
    AddNewRowIfLast(editor->Row);
}

void Cellwright::ReportButtonClick(QWidget* widget)
{
    if (const CellEditorRef editor = RecordOf(widget))
        emit ButtonClick(editor->Row, editor->Col, QString(editor->Name));
}

void Cellwright::ReportPictureClick(QWidget* widget, int shift, QPointF place)
{
    if (const CellEditorRef editor = RecordOf(widget))
        emit PictureBoxClick(editor->Row, editor->Col, editor->Name, shift, static_cast<float>(place.x()),
                             static_cast<float>(place.y()));
}

void Cellwright::ReportLostFocus(QWidget* widget)
{
    const CellEditorRef editor = RecordOf(widget);
    if (!editor)
        return;
    if (editor->kind == tgcComboBox) {
        emit ComboBoxLostFocus(editor->Row, editor->Col, editor->Name);
    } else if (editor->kind == tgcDatePicker) {
        emit DatePickerLostFocus(editor->Row, editor->Col, editor->Name);
    } else if (editor->kind == tgcTextBox) {
        emit TextBoxLostFocus(editor->Row, editor->Col, editor->Name,
                              editor->committedText != TextOf(widget));
        if (editor->widget)
            editor->committedText = TextOf(widget);
    }
}

} // namespace duzo::controls
