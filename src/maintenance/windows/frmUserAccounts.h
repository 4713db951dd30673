#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::maintenance {

/// Tells that the program has one user only. No menu leads here.
class frmUserAccounts : public Form {
public:
    static void ShowYourself();
    frmUserAccounts();
};

} // namespace duzo::maintenance
