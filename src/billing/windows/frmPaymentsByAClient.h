#pragma once

#include "billing/windows/PaymentsGrid.h"
#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// Attaches a job to one of the payments that a client has made.
class frmPaymentsByAClient : public Form {
public:
    static void ShowYourself(ClientID payer, DiaryID job);

private:
    explicit frmPaymentsByAClient(DiaryID job);

    void cmdAttachJob_Click();

    DiaryID mJob;
    PaymentsGrid* grdPayments = new PaymentsGrid(this);
};

} // namespace duzo::billing
