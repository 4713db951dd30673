#include "billing/windows/frmPaymentsByAClient.h"

#include "billing/modPaymentJobs.h"

namespace duzo::billing {

void frmPaymentsByAClient::ShowYourself(ClientID payer, DiaryID job)
{
    frmPaymentsByAClient form(job);
    form.grdPayments->Fill(PaymentsMadeBy(payer), PaymentsGrid::RowOf);
    form.ShowModal();
}

frmPaymentsByAClient::frmPaymentsByAClient(DiaryID job)
    : Form("frmPaymentsByAClient", "Payments made"), mJob(job)
{
    auto* cmdAttachJob = new Button(this, "cmdAttachJob", "Attach job to the selected payment");
    auto* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
    grdPayments->SetColumnShown(PaymentsGrid::colPayer, false);
    SetContents(Column{grdPayments, Row{Stretch, cmdAttachJob, cmdCancel}});
    SetPreferredSize(780, 440);
    SetDefaultButton(cmdAttachJob);
    SetCancelButton(cmdCancel);
    OnClick(cmdAttachJob, &frmPaymentsByAClient::cmdAttachJob_Click);
    OnClick(cmdCancel, &Form::Close);
}

void frmPaymentsByAClient::cmdAttachJob_Click()
{
    const auto payment = grdPayments->CurrentKey<PaymentID>();
    if (!payment)
        return Refuse("Please select a payment record first.");
    SetPaymentOfJob(mJob, *payment);
    Close();
}

} // namespace duzo::billing
