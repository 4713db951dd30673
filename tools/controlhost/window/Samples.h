#pragma once

#include <QString>

class QWidget;

// What the host puts into each control. Both grids get every kind of editor and every row operation.

namespace duzo::controls {

void FillServiceList(QWidget* droplist);
void FillCellwright(QWidget* grid);
/// Its pictures are files, which are written into the given folder.
void FillCellview(QWidget* grid, const QString& pictureFolder);

} // namespace duzo::controls
