#pragma once

#include "import/windows/CleanUpGrid.h"

namespace duzo::importing {

/// The names, addresses and statuses of all clients, corrected in place.
class frmInitialSetup_ClientDetails : public CleanUpGrid {
public:
    static void ShowYourself();
    frmInitialSetup_ClientDetails();

private:
    void SaveChanges(int row, int column) override;
};

} // namespace duzo::importing
