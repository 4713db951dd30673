#pragma once

#include <QStringList>
#include <QVariant>

// The arrays of values that hosts hand to the grids.

class QWidget;

namespace duzo::controls {

/// The rows of a two-dimensional array, which a host gives as a list of equally long columns.
/// Any other list throws. A null becomes an empty text.
QList<QStringList> RowsOfArray(const QVariantList& dataArray);

/// Gives an empty Droplist its columns and rows.
void FillDroplist(QWidget* combo, int columnCount, const QList<QStringList>& rows,
                  const QVariantList& colWidths);

} // namespace duzo::controls
