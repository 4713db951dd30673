#pragma once

namespace duzo::controls {

/// The kinds of editor that the two grids put over their cells. Hosts pass these as numbers.
enum TileGridControls : int {
    tgcButton = 0,
    tgcComboBox = 1,
    tgcCheckbox = 2,
    tgcDatePicker = 3,
    tgcPictureBox = 4,
    tgcTextBox = 5,
};

} // namespace duzo::controls
