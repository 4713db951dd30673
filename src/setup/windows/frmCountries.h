#pragma once

#include "setup/windows/LookupEditor.h"

namespace duzo::setup {

/// The countries, each with its names for the sales tax and for a business number.
class frmCountries : public LookupWindow {
public:
    static void ShowYourself();

private:
    frmCountries();
};

} // namespace duzo::setup
