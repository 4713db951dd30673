#include "billing/windows/frmPayments.h"

#include "billing/modPaymentJobs.h"
#include "billing/windows/dlgPaymentDuzo.h"
#include "core/Balances.h"
#include "core/Choices.h"
#include "core/Tax.h"
#include "core/windows/Navigator.h"
#include "core/windows/Questions.h"
#include "platform/values/Text.h"

namespace duzo::billing {
namespace {

Money AmountIn(const AmountBox* box)
{
    return box->Amount().value_or(Money());
}

/// A text that is no number is left for the user to see.
void ShowAsCurrency(AmountBox* box)
{
    if (box->Amount() || box->Text().isEmpty())
        box->SetAmount(AmountIn(box));
}

} // namespace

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
    auto* lblGST = new Label(this, "lblGST", gTaxName + " inc.");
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
        Row{chkMarkInvoiceAsPaid, Stretch, cmdShowDuzo, cmdSaveOnly, cmdCancel},
    });
    fraCheque->hide();
    if (mPaymentForDiaryID)
        fraJobs->hide();
    SetPreferredSize(700, 0);
    SetCancelButton(cmdCancel);
}

void frmPayments::ConnectHandlers()
{
    OnClick(cmbClient, &frmPayments::FillChequeDetailsFromLastPayment);
    OnValidate(txtAmount, [this] {
        ShowAsCurrency(txtAmount);
        WorkOutTax();
        return true;
    });
    OnValidate(txtGST, [this] {
        ShowAsCurrency(txtGST);
        return true;
    });
    OnClick(chkTaxExempt, &frmPayments::WorkOutTax);
    OnChange(cmbPaymentMethod,
             [this] { ShowFrame(fraCheque, SameText(cmbPaymentMethod->Text(), PaymentMethod::Cheque)); });
    OnClick(cmdShowPaymentMethods, &frmPayments::cmdShowPaymentMethods_Click);
    On(fraJobs->grdDuzoPaidFor->DblClick,
       [this] { Navigate().OpenJob(fraJobs->grdDuzoPaidFor->CurrentKey<DiaryID>().value(), {}); });
    OnClick(fraJobs->cmdChangeDuzoPaidFor, &frmPayments::cmdChangeDuzoPaidFor_Click);
    OnClick(cmdShowDuzo, &frmPayments::cmdShowDuzo_Click);
    OnClick(cmdSaveOnly, &frmPayments::cmdSaveOnly_Click);
    OnClick(cmdCancel, &frmPayments::cmdCancel_Click);
    On(QueryClose, [this] { return !FormDataChanged(this) || ConfirmClosingUnsaved(); });
}

void frmPayments::ShowFrame(Frame* frame, bool shown)
{
    if (frame->isHidden() != shown)
        return;
    frame->setVisible(shown);
    layout()->activate();
    resize(width(), sizeHint().height());
}

void frmPayments::SetNewPaymentDefaults(ClientID client, Money amount)
{
    LoadMethods();
    AutoCompleteCombo(cmbPaymentMethod, PaymentMethod::Cash, true);
    LoadComboItems(cmbClient, PayerChoices());
    SelectComboByItemData(cmbClient, GetClientStatusAndBillingClient(client).billingClient);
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
    mStoredMethod = payment.method.isEmpty() ? PaymentMethod::Cash : payment.method.toUpper();
    LoadMethods();
    cmbPaymentMethod->SelectText(mStoredMethod);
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

void frmPayments::LoadMethods()
{
    ListItems methods = PaymentMethodChoices();
    if (!mStoredMethod.isEmpty() && std::ranges::count(methods, mStoredMethod, &ListItem::text) == 0)
        methods.push_back({mStoredMethod});
    LoadComboItems(cmbPaymentMethod, std::move(methods));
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

void frmPayments::cmdShowPaymentMethods_Click()
{
    const QString method =
        Navigate().PickPaymentMethod(cmbPaymentMethod->ListIndex() ? cmbPaymentMethod->Text() : "");
    LoadMethods();
    if (!cmbPaymentMethod->SelectText(method))
        AutoCompleteCombo(cmbPaymentMethod, method, true);
}

void frmPayments::WorkOutTax()
{
    txtGST->SetAmount(chkTaxExempt->IsTicked() ? Money() : GSTComponent(AmountIn(txtAmount)));
}

void frmPayments::cmdShowDuzo_Click()
{
    ShowFrame(fraJobs, true);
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
