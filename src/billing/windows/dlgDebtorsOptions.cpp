#include "billing/windows/dlgDebtorsOptions.h"

#include "core/Balances.h"
#include "core/windows/Navigator.h"

namespace duzo::billing {

void dlgDebtorsOptions::ShowYourself()
{
    Instance<dlgDebtorsOptions>().ShowOrBringToFront();
}

dlgDebtorsOptions::dlgDebtorsOptions() : Form("dlgDebtorsOptions", "Report criteria")
{
    auto* cmdPrint = new Button(this, "cmdPrint", "OK");
    auto* cmdClose = new Button(this, "cmdClose", "&Cancel");
    SetContents(Column{
        Group{"Sort order", Column{optName, optAmountOwing, optDaysAsDebtors}},
        Row{Stretch, cmdPrint, cmdClose},
    });
    SetPreferredSize(320, 0);
    SetDefaultButton(cmdPrint);
    SetCancelButton(cmdClose);
    OnClick(cmdPrint, &dlgDebtorsOptions::cmdPrint_Click);
    OnClick(cmdClose, &Form::Close);
}

DebtorOrder dlgDebtorsOptions::ChosenOrder() const
{
    if (optName->IsChosen())
        return DebtorOrder::Name;
    return optAmountOwing->IsChosen() ? DebtorOrder::AmountOwing : DebtorOrder::DaysAsDebtor;
}

void dlgDebtorsOptions::cmdPrint_Click()
{
    Hide();
    RecomputeBilledClients();
    Navigate().PrintDebtorCreditor(ChosenOrder(), /*allStatuses=*/false);
}

} // namespace duzo::billing
