#include "controls/grid/DataArrays.h"

#include "controls/component/Dispatch.h"
#include "platform/values/Failure.h"

#include <QWidget>

namespace duzo::controls {

QList<QStringList> RowsOfArray(const QVariantList& dataArray)
{
    QList<QStringList> rows(dataArray.isEmpty() ? 0 : dataArray.front().toList().size());
    for (const QVariant& column : dataArray) {
        const bool isList =
            column.typeId() == QMetaType::QVariantList || column.typeId() == QMetaType::QStringList;
        const QVariantList values = column.toList();
        if (!isList || values.size() != rows.size())
            throw Failure("The array must be two-dimensional: a list of columns of equal length.");
        for (qsizetype row = 0; row < rows.size(); ++row)
            rows[row] << values[row].toString();
    }
    return rows;
}

void FillDroplist(QWidget* combo, int columnCount, const QList<QStringList>& rows,
                  const QVariantList& colWidths)
{
    Let(combo, "ColumnCount", columnCount);
    for (int row = 0; row < rows.size(); ++row) {
        Call(combo, "AddItem", rows[row].front());
        for (int column = 1; column < rows[row].size(); ++column)
            Call(combo, "SetList", row, column, rows[row][column]);
    }
    QString widths;
    for (const QVariant& width : colWidths)
        widths += width.toString() + "; ";
    Let(combo, "ColumnWidths", widths);
}

} // namespace duzo::controls
