#include "billing/windows/ChequeFrame.h"

#include "core/Choices.h"

namespace duzo::billing {

ChequeFrame::ChequeFrame(QWidget* parent) : Frame(parent, "fraCheque", "Cheque Details")
{
    With(Fields{
        {"Cheque No.", Grow(txtChequeNumber), "Branch/BSB", Grow(txtBranchBSB)},
        {"Account name", txtAccountName, "Bank", cmbBank},
    });
    LoadComboItems(cmbBank, BankChoices());
}

void ChequeFrame::ShowDetailsOf(const Payment& payment)
{
    txtChequeNumber->SetText(payment.chequeNumber);
    ShowAccountOf(payment);
}

void ChequeFrame::ShowAccountOf(const Payment& payment)
{
    if (!cmbBank->SelectText(payment.bank))
        cmbBank->SetText(payment.bank);
    txtBranchBSB->SetText(payment.branch);
    txtAccountName->SetText(payment.accountName);
}

void ChequeFrame::CopyInto(Payment& payment) const
{
    payment.chequeNumber = txtChequeNumber->Text();
    payment.bank = cmbBank->Text();
    payment.branch = txtBranchBSB->Text();
    payment.accountName = txtAccountName->Text();
}

} // namespace duzo::billing
