#pragma once

#include "controls/component/TileGridControls.h"

#include <QString>

class QWidget;

// How a cell's text is shown in each kind of control, and read back from it.

namespace duzo::controls {

/// A date or a picture that cannot be read leaves the control blank.
void ShowCellText(TileGridControls kind, QWidget* control, const QString& text);

/// What a combo box, check box, date picker or text box makes of a cell that held `formerText`.
QString CellTextOf(TileGridControls kind, QWidget* control, const QString& formerText);

/// The value of a combo box, date picker or text box, as a text by which to tell whether it has changed.
QString ValueOf(TileGridControls kind, const QWidget* control);

/// A cell's date as "yyyy/mm/dd hh:mm:ss". A text that is no date stays as it is.
QString WithFullDate(const QString& text);

/// Gives an empty Droplist the columns and rows of another.
void CopyComboList(QWidget* source, QWidget* target);

} // namespace duzo::controls
