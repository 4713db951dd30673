#pragma once

#include "billing/modPayments.h"
#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// The part of the payment editor that asks for a cheque's details. They are saved even while it is hidden.
class ChequeFrame : public Frame {
public:
    explicit ChequeFrame(QWidget* parent);

    void ShowDetailsOf(const Payment& payment);
    /// All but the cheque's number.
    void ShowAccountOf(const Payment& payment);
    void CopyInto(Payment& payment) const;

private:
    TextBox* txtChequeNumber = new TextBox(this, "txtChequeNumber");
    TextBox* txtBranchBSB = new TextBox(this, "txtBranchBSB");
    TextBox* txtAccountName = new TextBox(this, "txtAccountName");
    ComboBox* cmbBank = new ComboBox(this, "cmbBank", {.typing = Typing::Complete});
};

} // namespace duzo::billing
