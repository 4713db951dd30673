#pragma once

#include "core/PrintChoices.h"
#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// Asks for the order of the debtors and creditors report. After OK it remembers the choice.
class dlgDebtorsOptions : public Form {
public:
    static void ShowYourself();

    dlgDebtorsOptions();

private:
    DebtorOrder ChosenOrder() const;
    void cmdPrint_Click();

    OptionButton* optName = new OptionButton(this, "optName", "Name", true);
    OptionButton* optAmountOwing = new OptionButton(this, "optAmountOwing", "Amount owing");
    OptionButton* optDaysAsDebtors = new OptionButton(this, "optDaysAsDebtors", "No. of days as debtors");
};

} // namespace duzo::billing
