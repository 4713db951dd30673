#pragma once

#include "platform/paper/windows/PrinterChoice.h"

#include <QString>

namespace duzo {

class Grid;

/// Prints a grid as it stands, under a title that also names the print job:
/// its shown columns, in its present order, with its ticks and colours. A grid too wide for an
/// upright sheet is printed across the sheet.
void PrintGrid(const Grid& grid, const QString& title, PrinterChoice printer = PrinterChoice::Ask);

} // namespace duzo
