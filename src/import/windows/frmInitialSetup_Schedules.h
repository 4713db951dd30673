#pragma once

#include "import/windows/CleanUpGrid.h"

namespace duzo::importing {

/// The next visit and the frequency of every service of the active clients, corrected in place.
class frmInitialSetup_Schedules : public CleanUpGrid {
public:
    static void ShowYourself();
    frmInitialSetup_Schedules();

private:
    void SaveChanges(int row, int column) override;
};

} // namespace duzo::importing
