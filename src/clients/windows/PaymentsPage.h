#pragma once

#include "clients/windows/ClientPage.h"

namespace duzo::clients {

/// The payments received from the client, with their total.
class PaymentsPage : public ClientPage {
public:
    explicit PaymentsPage(frmClients& window);

    void LoadLists();
    void LoadPayments();
    bool IsEmpty() const { return grdPayments->RowCount() == 0; }

private:
    void OpenPayment(PaymentID payment);
    void ShowChangedPayments();

    void cmdEditPayment_Click();
    void cmdAddPayment_Click();
    void cmdDeletePayment_Click();
    void cmdTransferPayments_Click();

    Grid* grdPayments = new Grid(this, "grdPayments");
    Button* cmdEditPayment = new Button(this, "cmdEditPayment", "Edit/View");
    Button* cmdAddPayment = new Button(this, "cmdAddPayment", "Add");
    Button* cmdDeletePayment = new Button(this, "cmdDeletePayment", "Delete");
    Button* cmdPrintPayments = new Button(this, "cmdPrintPayments", "Print");
    Button* cmdRefreshPayments = new Button(this, "cmdRefreshPayments", "Reload list");
    TotalBox* txtTotalPaymentAmount = new TotalBox(this, "txtTotalPaymentAmount");
    ComboBox* cmbTransferTo =
        new ComboBox(this, "cmbTransferTo", {.typing = Typing::LimitToList, .chars = 36});
    Button* cmdTransferPayments = new Button(this, "cmdTransferPayments", "Transfer...");
};

} // namespace duzo::clients
