#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::billing {

class AccountsPage;

/// Who owes the business money, and who is in credit.
class frmDebtors : public Form {
public:
    /// Recomputes every balance first.
    static void ShowYourself();

    frmDebtors();

private:
    void LoadLists();
    void RecalculateAmountOwing();

    CheckBox* chkActiveClients =
        new CheckBox(this, "chkActiveClients",
                     "Active clients only (Status = Active, Billing Address, Bad Debtor)?", true);
    AccountsPage* mDebtors;
    AccountsPage* mCreditors;
};

} // namespace duzo::billing
