#pragma once

#include "setup/windows/LookupEditor.h"

namespace duzo::setup {

/// The business's own bank accounts.
class frmBankAccounts : public LookupWindow {
public:
    static void ShowYourself();

private:
    frmBankAccounts();
};

} // namespace duzo::setup
