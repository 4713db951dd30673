#pragma once

#include <QString>

namespace duzo {

class Grid;

/// Asks for a printer and prints a grid as it stands, under a title that also names the print job:
/// its shown columns, in its present order, with its ticks and colours. A grid too wide for an
/// upright sheet is printed across the sheet.
void PrintGrid(const Grid& grid, const QString& title);

} // namespace duzo
