#pragma once

#include "setup/windows/LookupEditor.h"

namespace duzo::setup {

/// The banks that are offered for a payer's cheque.
class frmBanks : public LookupWindow {
public:
    static void ShowYourself();

private:
    frmBanks();
};

} // namespace duzo::setup
