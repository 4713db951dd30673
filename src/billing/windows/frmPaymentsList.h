#pragma once

#include "billing/windows/PaymentsGrid.h"
#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// The payments received in a period. It keeps its dates and rows while it is put away.
class frmPaymentsList : public Form {
public:
    static void ShowYourself();

    frmPaymentsList();

private:
    void LoadPayments();
    /// Loads the list and goes back to the remembered row.
    void Reload();
    void grdPayments_DblClick();
    void cmdOK_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();

    int mRememberedRow = 0;

    DatePicker* dtpFrom = new DatePicker(this, "dtpFrom");
    DatePicker* dtpTo = new DatePicker(this, "dtpTo");
    PaymentsGrid* grdPayments = new PaymentsGrid(this);
    CountBox* txtTotalCount = new CountBox(this, "txtTotalCount", 6);
    TotalBox* txtTotalAmount = new TotalBox(this, "txtTotalAmount");
    TotalBox* txtTotalWithoutAccount = new TotalBox(this, "txtTotalWithoutAccount");
    TotalBox* txtTotalBeingPaidFor = new TotalBox(this, "txtTotalBeingPaidFor");
};

} // namespace duzo::billing
