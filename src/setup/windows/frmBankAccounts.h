#pragma once

#include "platform/widgets/Form.h"

namespace duzo::setup {

/// The business's own bank accounts.
class frmBankAccounts : public Form {
public:
    static void ShowYourself();

private:
    frmBankAccounts();
};

} // namespace duzo::setup
