#include "controls/grid/GridControl.h"

#include "controls/grid/DataArrays.h"
#include "controls/grid/TextGrid.h"
#include "platform/values/Failure.h"

namespace duzo::controls {
namespace {

constexpr int kRowHeightMin = 315;

int WidthAt(const QVariantList& headerWidth, int col)
{
    bool isNumber = false;
    const int width = headerWidth.value(2 * col + 1).toInt(&isNumber);
    if (!isNumber)
        throw Failure(QString("Column %1 was given no width.").arg(col));
    return width;
}

} // namespace

GridControl::GridControl(QWidget* parent, int dragDistance)
    : QWidget(parent), grdGrid(new TextGrid(this)), mPool(*grdGrid),
      mDragger(*grdGrid, dragDistance, [this] { return mAllowSequencing ? LastOrdinaryRow() : 0; })
{
    grdGrid->setObjectName("grdGrid");
    grdGrid->setGeometry(rect());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    connect(grdGrid, &TextGrid::RowColChange, this, &GridControl::RowColChange);
    connect(grdGrid, &TextGrid::KeyUp, this, &GridControl::grdGrid_KeyUp);
    connect(&mDragger, &RowDragger::Dropped, this, &GridControl::MoveRowBelow);
}

void GridControl::DeclareColumns(const QVariantList& headerWidth)
{
    QStringList captions;
    for (qsizetype index = 0; index < headerWidth.size(); index += 2)
        captions << headerWidth[index].toString();
    grdGrid->Reshape([&](CellTable& cells) { cells.SetHeader(captions); });
    for (int col = 0; col < captions.size(); ++col)
        grdGrid->SetColWidth(col, WidthAt(headerWidth, col));
    grdGrid->SetRowHeightMin(kRowHeightMin);
    OnColumnsSized();

    if (mAllowAdd)
        AppendBlankRow();
    if (mAllowDelete)
        grdGrid->SetFixedCols(1);
}

void GridControl::LoadTextArray(const QVariantList& dataArray)
{
    const QList<QStringList> rows = RowsOfArray(dataArray);
    if (!dataArray.isEmpty())
        grdGrid->Cells().CheckCol(static_cast<int>(dataArray.size()) - 1);

    grdGrid->Reshape([&](CellTable& cells) {
        cells.SetRows(static_cast<int>(rows.size()) + 1);
        for (int row = 0; row < rows.size(); ++row) {
            for (int col = 0; col < rows[row].size(); ++col)
                cells.SetText(row + 1, col, rows[row][col]);
        }
        if (mAllowAdd)
            cells.SetRows(cells.Rows() + 1);
    });
    OnTextsChanged();
}

void GridControl::AddItem(const QString& addItemString)
{
    const int row = LastOrdinaryRow() + 1;
    grdGrid->Reshape([&](CellTable& cells) { cells.InsertRow(row, addItemString.split(u'\t')); });
}

void GridControl::Clear()
{
    grdGrid->Reshape([this](CellTable& cells) {
        cells.SetRows(1);
        if (mAllowAdd)
            cells.SetRows(2);
    });
    OnTextsChanged();
}

QString GridControl::TextMatrix(int row, int col) const
{
    return grdGrid->Cells().Text(row, col);
}

void GridControl::SetTextMatrix(int row, int col, const QString& text)
{
    grdGrid->SetText(row, col, text);
    OnTextsChanged();
}

int GridControl::Rows() const
{
    return grdGrid->Rows();
}

void GridControl::SetRows(int rows)
{
    grdGrid->Reshape([rows](CellTable& cells) { cells.SetRows(rows); });
}

int GridControl::Row() const
{
    return grdGrid->Row();
}

void GridControl::SetRow(int row)
{
    grdGrid->SetRow(row);
}

QSize GridControl::sizeHint() const
{
    return {480, 200};
}

void GridControl::Disconnect()
{
    grdGrid->disconnect(this);
    mPool.disconnect(this);
}

void GridControl::RemoveGridRow(int row)
{
    grdGrid->Reshape([&](CellTable& cells) {
        cells.RemoveRow(row);
        OnRowRemoved(row); // before the host hears that the current row has changed
    });
}

void GridControl::AddNewRowIfLast(int editedRow)
{
    if (!mAllowAdd || editedRow != Rows() - 1)
        return;
    AppendBlankRow();
    OnTextsChanged();
    emit AddedNewRow();
}

bool GridControl::SelectWholeRow(int row)
{
    if (!grdGrid->Cells().IsDataRow(row))
        return false;
    grdGrid->Select({row, 0, row, grdGrid->Cols() - 1});
    return true;
}

void GridControl::resizeEvent(QResizeEvent*)
{
    grdGrid->setGeometry(rect());
}

int GridControl::LastOrdinaryRow() const
{
    return std::max(0, Rows() - (mAllowAdd ? 2 : 1)); // the host can take even the new-row line away
}

void GridControl::AppendBlankRow()
{
    SetRows(Rows() + 1);
}

bool GridControl::CanDelete(int row) const
{
    return mAllowDelete && mAllowAdd && row >= 1 && row <= LastOrdinaryRow();
}

void GridControl::grdGrid_KeyUp(int key)
{
    const int row = Row();
    if (key != Qt::Key_Delete || !CanDelete(row))
        return;
    bool cancel = false;
    emit AboutToDelete(row, cancel);
    if (!cancel && CanDelete(row)) // the handler may have taken rows away itself
        RemoveGridRow(row);
}

void GridControl::MoveRowBelow(int from, int to)
{
    const int newIndex = to < from ? to + 1 : to;
    grdGrid->Reshape([&](CellTable& cells) { cells.MoveRow(from, newIndex); });
    OnRowMoved(from, newIndex);
    emit RowMoved(from, to);
}

} // namespace duzo::controls
