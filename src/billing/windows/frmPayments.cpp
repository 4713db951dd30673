#include "billing/windows/frmPayments.h"

#include "billing/modPaymentJobs.h"
#include "billing/windows/dlgPaymentDuzo.h"
#include "core/Balances.h"
#include "core/Tax.h"
#include "core/windows/Navigator.h"
#include "core/windows/Questions.h"
#include "core/windows/TypedAmounts.h"
#include "platform/widgets/LineUp.h"
#include "platform/widgets/Refit.h"

namespace duzo::billing {

PaymentID frmPayments::ShowPayment(ClientID client, PaymentID payment, Money amount, DiaryID job)
{
    frmPayments form(payment, job);
    const std::optional<Payment> stored = FindPayment(payment);
    if (stored)
        form.LoadPayment(*stored);
    else
        form.SetNewPaymentDefaults(client, amount);
    if (payment && !stored)
        form.MarkAsMissing();
    if (payment)
        form.fraJobs->LoadDuzoPaidFor(payment);
    ClearFormDataChanged(&form);
    form.ShowModal();
    return form.mCurrentPaymentID;
}

frmPayments::frmPayments(PaymentID payment, DiaryID job)
    : Form("frmPayments", "Payment"), mCurrentPaymentID(payment), mPaymentForDiaryID(job)
{
    LayOut();
    ConnectHandlers();
}

void frmPayments::LayOut()
{
    auto* lblGST = new Label(this, "lblGST", TaxCaption());
    txtNotes->KeepHeight();
    SetContents(Column{
        fraPaymentDetails->With(Fields{
            {"Received from", cmbClient},
            {"Payment amount", txtAmount, lblGST, Grow(Row{txtGST, chkTaxExempt})},
            {"Date received", dtpPaymentDate, "Paid by", Row{cmbPaymentMethod, cmdShowPaymentMethods}},
            {"Notes", txtNotes},
        }),
        fraCheque,
        fraJobs,
        Row{chkMarkInvoiceAsPaid, Gap, cmdShowDuzo, Stretch, cmdSaveOnly, cmdCancel},
    });
    fraCheque->hide();
    if (mPaymentForDiaryID)
        fraJobs->hide();
    LineUpFields({fraPaymentDetails, fraCheque});
    SetPreferredSize(700, 0);
    SetCancelButton(cmdCancel);
}

void frmPayments::ConnectHandlers()
{
    OnClick(cmbClient, &frmPayments::FillChequeDetailsFromLastPayment);
    OnValidate(txtAmount, [this] {
        ShowAsCurrency(txtAmount, Money());
        WorkOutTax();
        return true;
    });
    OnValidate(txtGST, [this] {
        ShowAsCurrency(txtGST, Money());
        return true;
    });
    OnClick(chkTaxExempt, &frmPayments::WorkOutTax);
    OnChange(cmbPaymentMethod, [this] { ShowAndRefit(fraCheque, cmbPaymentMethod->IsCheque()); });
    OnClick(cmdShowPaymentMethods, [this] { cmbPaymentMethod->OpenPicker(); });
    On(fraJobs->grdDuzoPaidFor->DblClick,
       [this] { Navigate().OpenJob(fraJobs->grdDuzoPaidFor->CurrentKey<DiaryID>().value(), {}); });
    OnClick(fraJobs->cmdChangeDuzoPaidFor, &frmPayments::cmdChangeDuzoPaidFor_Click);
    OnClick(cmdShowDuzo, &frmPayments::cmdShowDuzo_Click);
    OnClick(cmdSaveOnly, &frmPayments::cmdSaveOnly_Click);
    OnClick(cmdCancel, &frmPayments::cmdCancel_Click);
    On(QueryClose, [this] { return !FormDataChanged(this) || ConfirmClosingUnsaved(kProgramTitle); });
}

void frmPayments::SetNewPaymentDefaults(ClientID client, Money amount)
{
    cmbPaymentMethod->Load();
    AutoCompleteCombo(cmbPaymentMethod, PaymentMethod::Cash, true);
    LoadComboItems(cmbClient, PayerChoices());
    SelectComboByItemData(cmbClient, AccountPaidInto(client));
    txtAmount->SetAmount(amount);
    WorkOutTax();
}

void frmPayments::LoadPayment(const Payment& payment)
{
    LoadComboItems(cmbClient, PayerChoices(payment.payer));
    SelectComboByItemData(cmbClient, payment.payer);
    txtAmount->SetAmount(payment.amount);
    txtGST->SetAmount(payment.tax);
    chkTaxExempt->SetTicked(payment.taxExempt);
    if (!payment.received.IsNull()) {
        dtpPaymentDate->SetDate(payment.received.day);
        mTimeReceived = payment.received.time;
    }
    const QString method = payment.method.isEmpty() ? PaymentMethod::Cash : payment.method;
    cmbPaymentMethod->KeepOnOffer(method);
    cmbPaymentMethod->SelectText(method);
    fraCheque->ShowDetailsOf(payment);
    txtNotes->SetText(payment.notes);
}

void frmPayments::MarkAsMissing()
{
    QPalette red;
    red.setColor(QPalette::WindowText, Look::kWarningInk);
    fraPaymentDetails->setPalette(red);
    fraPaymentDetails->setTitle("PAYMENT RECORD DOESN'T EXIST!");
}

void frmPayments::FillChequeDetailsFromLastPayment()
{
    if (mCurrentPaymentID || !cmbClient->ListIndex())
        return;
    const Payment last =
        LastPaymentOf(cmbClient->CurrentKey<ClientID>()).value_or(Payment{.method = PaymentMethod::Cash});
    AutoCompleteCombo(cmbPaymentMethod, last.method, true);
    fraCheque->ShowAccountOf(last);
}

void frmPayments::WorkOutTax()
{
    txtGST->SetAmount(TaxWithin(AmountIn(txtAmount), chkTaxExempt->IsTicked()));
}

void frmPayments::cmdShowDuzo_Click()
{
    ShowAndRefit(fraJobs, true);
    SetFocus(fraJobs->cmdChangeDuzoPaidFor);
    cmdShowDuzo->hide();
}

bool frmPayments::IsPaymentValid()
{
    if (!cmbClient->ListIndex())
        Refuse("Please select a client.", cmbClient);
    else if (!IsAcceptableAmount(AmountIn(txtAmount), cmbPaymentMethod->Text()))
        Refuse("Please enter the payment amount.", txtAmount);
    else if (!cmbPaymentMethod->ListIndex())
        Refuse("Please select the payment method.", cmbPaymentMethod);
    else
        return true;
    return false;
}

Payment frmPayments::Entered() const
{
    Payment payment{.id = mCurrentPaymentID,
                    .payer = cmbClient->CurrentKey<ClientID>(),
                    .amount = AmountIn(txtAmount),
                    .tax = AmountIn(txtGST),
                    .taxExempt = chkTaxExempt->IsTicked(),
                    .received = {dtpPaymentDate->Date(), mTimeReceived},
                    .method = cmbPaymentMethod->Text(),
                    .notes = txtNotes->Text()};
    fraCheque->CopyInto(payment);
    return payment;
}

bool frmPayments::SavePaymentDetails()
{
    if (!IsPaymentValid())
        return false;
    mCurrentPaymentID = SavePayment(
        Entered(), {.paysJob = mPaymentForDiaryID, .marksInvoicesPaid = chkMarkInvoiceAsPaid->IsTicked()});
    if (mPaymentForDiaryID)
        fraJobs->LoadDuzoPaidFor(mCurrentPaymentID);
    return true;
}

void frmPayments::cmdSaveOnly_Click()
{
    if (SavePaymentDetails())
        Close();
}

void frmPayments::cmdChangeDuzoPaidFor_Click()
{
    if (!SavePaymentDetails())
        return;
    dlgPaymentDuzo::ShowPayment(mCurrentPaymentID);
    mPaymentForDiaryID = {}; // the ticks have decided whether that job stays
    fraJobs->LoadDuzoPaidFor(mCurrentPaymentID);
}

void frmPayments::cmdCancel_Click()
{
    if (!fraJobs->HasJobs() && PayerHasUnpaidJobs(mCurrentPaymentID))
        return Refuse("This payment record requires the jobs being for.", fraJobs->cmdChangeDuzoPaidFor);
    RequestClose();
}

} // namespace duzo::billing
