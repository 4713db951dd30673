#include "billing/windows/dlgPaymentOptions.h"

#include "billing/windows/frmPayments.h"
#include "billing/windows/frmPaymentsByAClient.h"

namespace duzo::billing {

void dlgPaymentOptions::ShowYourself(ClientID payer, DiaryID job, Money price)
{
    const Choice choice = Ask();
    if (choice == Choice::NewPayment)
        frmPayments::ShowPayment(payer, {}, price, job);
    else if (choice == Choice::ExistingPayment)
        frmPaymentsByAClient::ShowYourself(payer, job);
}

dlgPaymentOptions::dlgPaymentOptions() : Form("dlgPaymentOptions", "Payment options")
{
    auto* cmdCreateNewPayment = new Button(this, "cmdCreateNewPayment", "Create new payment");
    auto* cmdSelectAnExisting =
        new Button(this, "cmdSelectAnExisting", "Attach the job to an existing payment");
    auto* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
    SetContents(Column{
        new Label(this, "Label1", "What do you want to do?", LabelStyle::Strong),
        cmdCreateNewPayment,
        cmdSelectAnExisting,
        Row{Stretch, cmdCancel},
    });
    SetCancelButton(cmdCancel);
    OnClick(cmdCreateNewPayment, [this] { Choose(Choice::NewPayment); });
    OnClick(cmdSelectAnExisting, [this] { Choose(Choice::ExistingPayment); });
    OnClick(cmdCancel, &Form::Close);
}

dlgPaymentOptions::Choice dlgPaymentOptions::Ask()
{
    dlgPaymentOptions form;
    form.ShowModal();
    return form.mChoice;
}

void dlgPaymentOptions::Choose(Choice choice)
{
    mChoice = choice;
    Close();
}

} // namespace duzo::billing
