#pragma once

#include "platform/widgets/GridData.h"

namespace duzo {

/// The text that a cell of the column shows.
QString CellText(const GridColumn& column, const GridCell& cell);

/// The value that a typed or picked text stands for; nothing when the column cannot hold it.
std::optional<GridCell> ReadCell(const GridColumn& column, const QString& text);

/// Where the cells of a column stand, and so its heading.
Qt::Alignment ColumnAlignment(const GridColumn& column);
Qt::Alignment CellAlignment(const GridColumn& column, const GridCell& cell);

/// The order of a sorted column: empty cells first, values by size, and texts without regard to
/// case, with the digits in them as numbers ("No. 9" before "No. 10").
bool CellPrecedes(const GridCell& left, const GridCell& right);

} // namespace duzo
