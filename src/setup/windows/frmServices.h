#pragma once

#include "setup/windows/LookupEditor.h"

namespace duzo::setup {

/// The services that the business offers.
class frmServices : public LookupWindow {
public:
    static void ShowYourself();

private:
    frmServices();
};

} // namespace duzo::setup
