#include "accounts/windows/dlgExpenses.h"

#include "core/windows/Navigator.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Refit.h"

namespace duzo::accounts {

void dlgExpenses::ShowYourself()
{
    dlgExpenses dialog;
    dialog.ShowModal();
}

dlgExpenses::dlgExpenses() : Form("dlgExpenses", "Report criteria")
{
    SetContents(Column{
        Group{"Date range", Row{"From", dtFrom, "To", dtTo}},
        Group{"Sort order", Column{Row{optDatePurchased, optSupplier, optExpenseAccount}, lblByAccountNote}},
        Row{Stretch, cmdView, cmdCancel},
    });
    lblByAccountNote->hide();
    SetDefaultButton(cmdView);
    SetCancelButton(cmdCancel);
    cmdCancel->CausesValidation = false;

    const DateRange month = MonthOf(Today());
    dtFrom->SetDate(month.from);
    dtTo->SetDate(month.to);

    for (OptionButton* option : {optDatePurchased, optSupplier, optExpenseAccount})
        OnClick(option, [this] { ShowAndRefit(lblByAccountNote, optExpenseAccount->IsChosen()); });
    OnClick(cmdView, [this] { Navigate().PrintPurchases({dtFrom->Date(), dtTo->Date()}, ChosenOrder()); });
    OnClick(cmdCancel, &Form::Close);
}

PurchaseOrder dlgExpenses::ChosenOrder() const
{
    if (optExpenseAccount->IsChosen())
        return PurchaseOrder::Account;
    return optSupplier->IsChosen() ? PurchaseOrder::Supplier : PurchaseOrder::Date;
}

} // namespace duzo::accounts
