#pragma once

#include "setup/windows/LookupEditor.h"

namespace duzo::setup {

/// The revenue accounts and the expense accounts, each on a page.
class frmGeneralLedgerAccounts : public LookupWindow {
public:
    static void ShowYourself();

private:
    frmGeneralLedgerAccounts();
};

} // namespace duzo::setup
