#pragma once

#include "controls/grid/GridControl.h"

#include <deque>
#include <optional>
#include <vector>

namespace duzo::controls {

/// The grid with a control in every cell: its host declares a kind of control for a column, and each
/// cell of that column that is in view gets one. The cell texts are the data. The controls show them,
/// and write the user's changes back.
///
/// A resize lays nothing out: a host calls FinishedAddIteming once the control has its size.
class Cellview : public GridControl {
    Q_OBJECT
    Q_PROPERTY(int Rows READ Rows WRITE SetRows STORED false)

public:
    explicit Cellview(QWidget* parent);
    ~Cellview() override { Disconnect(); }

    /// The cell holds the caption.
    Q_INVOKABLE void AddButton(int column, const QString& name);
    /// The cell holds the first column of the selected row, or "-1". `dataArray` is the rows of the list
    /// one after the other; `colWidths` are in points.
    Q_INVOKABLE void AddComboBox(int column, const QString& name, int columnCount,
                                 const QVariantList& dataArray, const QVariantList& colWidths = {});
    /// The cell holds "X" for a tick.
    Q_INVOKABLE void AddCheckBox(int column, const QString& name);
    Q_INVOKABLE void AddDatePicker(int column, const QString& name);
    /// The cell holds the name of a picture file.
    Q_INVOKABLE void AddPictureBox(int column, const QString& name);
    Q_INVOKABLE void AddTextBox(int column, const QString& name);

    /// Lays the controls out, which AddItem leaves undone so that many rows can be added quickly.
    Q_INVOKABLE void FinishedAddIteming();

signals:
    // `name` is the column's own, so a handler that assigns to it renames the column. `index` is the row.
    void ButtonClick(QString& name, int index);
    void ComboBoxChange(QString& name, int index);
    void ComboBoxLostFocus(QString& name, int index, bool hasChanged);
    void CheckBoxChange(QString& name, int index);
    void PictureBoxClick(QString& name, int index, int shift, float x, float y);
    void TextBoxChange(QString& name, int index);
    void TextBoxLostFocus(QString& name, int index, bool hasChanged);
    void DatePickerChange(QString& name, int index);
    void DatePickerLostFocus(QString& name, int index, bool hasChanged);

protected:
    void OnColumnsSized() override;
    void OnTextsChanged() override { LayOutCellControls(); }
    void OnRowRemoved(int) override { LayOutCellControls(); }
    void OnRowMoved(int, int) override { LayOutCellControls(); }

private:
    struct CellControl {
        EditorPool::Editor widget;
        int row = 0;
        QString cellText;       ///< as the control last showed or wrote it
        QString committedValue; ///< when it was filled or last left
    };

    struct ColumnControl {
        QString Name;
        TileGridControls Kind;
        int Column;
        EditorPool::Editor listTemplate;   ///< of a combo column: the hidden box that holds its list
        std::vector<CellControl> controls; ///< from the top row down
    };

    /// What an event is about. A layout, which any handler can cause, may take `control` away.
    struct Cell {
        CellControl& control;
        TileGridControls kind;
        int row;
        int column;
        QString& name;
    };

    void DeclareColumnControl(int column, const QString& name, TileGridControls kind,
                              EditorPool::Editor listTemplate = {});
    void LayOutCellControls();
    int RowsToLayOut() const;
    void KeepControls(ColumnControl& column, int count);
    void Fill(const ColumnControl& column, CellControl& control, int row);
    void Place(const ColumnControl& column, const CellControl& control);
    std::optional<Cell> FindCellOfControl(const QWidget* widget);
    void WriteCell(const Cell& cell, const QString& text);
    void grdGrid_Scroll();
    void SelectControlRow(QWidget* widget);
    void ReportChange(QWidget* widget);
    void ReportButtonClick(QWidget* widget);
    void ReportPictureClick(QWidget* widget, int shift, QPointF place);
    void ReportLostFocus(QWidget* widget);
    void DebugMessage(const QString& text) const;

    /// A deque, so that a name stays where it is while the handler that was given it declares a column.
    std::deque<ColumnControl> mColumns;
    bool mLoading = false;
};

} // namespace duzo::controls
