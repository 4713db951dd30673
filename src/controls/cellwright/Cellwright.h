#pragma once

#include "controls/grid/GridControl.h"

#include <QPixmap>

#include <memory>
#include <vector>

namespace duzo::controls {

/// The editable grid: its host puts single editors over the cells it chooses. Nothing is ever copied
/// between an editor and its cell; the host reads and writes both.
///
/// A `customWidth` of 0 is the column's width, and `customOffset` counts from the column's left edge.
class Cellwright : public GridControl {
    Q_OBJECT
    Q_PROPERTY(int rows READ Rows WRITE SetRows STORED false)

public:
    explicit Cellwright(QWidget* parent);
    ~Cellwright() override { Disconnect(); }

    Q_INVOKABLE void AddButton(int col, int row, const QString& caption, const QString& name = {},
                               int customWidth = 0, int customOffset = 0);
    /// `dataArray` is a list of the list's columns; `colWidths` are in points.
    Q_INVOKABLE void AddComboBox(int col, int row, int columnCount, const QVariantList& dataArray,
                                 const QVariantList& colWidths, const QString& name = {}, int customWidth = 0,
                                 int customOffset = 0);
    /// 0 is unticked, 1 ticked, 2 greyed.
    Q_INVOKABLE void AddCheckBox(int col, int row, int value, const QString& name = {}, int customWidth = 0,
                                 int customOffset = 0);
    Q_INVOKABLE void AddDatePicker(int col, int row, QDate value, const QString& name = {},
                                   int customWidth = 0, int customOffset = 0);
    Q_INVOKABLE void AddPictureBox(int col, int row, const QPixmap& pictureToLoad, const QString& name = {},
                                   int customWidth = 0, int customOffset = 0);
    Q_INVOKABLE void AddTextBox(int col, int row, const QString& text, const QString& name = {},
                                int customWidth = 0, int customOffset = 0);

    /// The cell's first editor of a kind (one of TileGridControls) and, if one is given, of that name.
    /// Null when there is none.
    Q_INVOKABLE QWidget* GetControl(int controlType, int col, int row, const QString& name = {}) const;
    Q_INVOKABLE QWidget* Button(int col, int row, const QString& name = {}) const;
    Q_INVOKABLE QWidget* ComboBox(int col, int row, const QString& name = {}) const;
    Q_INVOKABLE QWidget* DatePicker(int col, int row, const QString& name = {}) const;
    Q_INVOKABLE QWidget* TextBox(int col, int row, const QString& name = {}) const;

    /// Hides a cell's editors for good. They live until Clear, since the host may still point at them.
    Q_INVOKABLE void ClearCell(int col, int row);
    /// Removes a data row; the editors below it move up with their rows.
    Q_INVOKABLE void RemoveItem(int row);
    /// Removes the editors too.
    void Clear() override;

signals:
    // References are to the editor's own record: a handler that assigns to them moves or renames it.
    void ButtonClick(int row, int col, const QString& name);
    void ComboBoxChange(int& row, int& col, QString& name);
    void ComboBoxLostFocus(int& row, int& col, QString& name);
    void CheckBoxChange(int& row, int& col, QString& name);
    void PictureBoxClick(int& row, int& col, QString& name, int shift, float x, float y);
    void TextBoxChange(int& row, int& col, QString& name);
    void TextBoxLostFocus(int& row, int& col, QString& name, bool hasChanged);
    void DatePickerChange(int& row, int& col, QString& name);
    void DatePickerLostFocus(int& row, int& col, QString& name);
    void SelChange();

protected:
    void OnRowRemoved(int row) override;
    void OnRowMoved(int from, int to) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The row of an editor that no longer has a cell.
    static constexpr int kRetired = -1;

    struct CellEditor {
        int Row;
        int Col;
        int CustomWidth;
        int CustomOffset;
        QString Name;
        TileGridControls kind;
        EditorPool::Editor widget;
        QString committedText; ///< of a text box, when it was added or last left
    };
    /// Shared with an event that is being raised, whose handler may clear the grid.
    using CellEditorRef = std::shared_ptr<CellEditor>;

    void AddCellEditor(CellEditor editor, const std::function<void(QWidget*)>& giveFirstValue);
    CellEditorRef RecordOf(const QWidget* widget) const;
    void PositionCellEditor(const CellEditor& editor);
    void RepositionCellEditors();
    void SelectEditorRow(QWidget* widget);
    void ScrollToRow(int row);
    void ReportChange(QWidget* widget);
    void ReportButtonClick(QWidget* widget);
    void ReportPictureClick(QWidget* widget, int shift, QPointF place);
    void ReportLostFocus(QWidget* widget);

    std::vector<CellEditorRef> mEditors;
};

} // namespace duzo::controls
