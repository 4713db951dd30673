#include "clients/windows/PaymentsPage.h"

#include "billing/modPayments.h"
#include "core/Choices.h"
#include "core/Globals.h"
#include "core/windows/Navigator.h"
#include "core/windows/Refusals.h"
#include "platform/paper/windows/PrintGrid.h"

namespace duzo::clients {
namespace {

enum { colDate, colAmount, colTax, colMethod };

constexpr auto kUnattachedPaymentWarning =
    "You are adding a payment that is not going to be attached to a job and hence will not reflect correctly "
    "in your P&L report. \n"
    "If is advised you first create a invoice for the job and then add the payment to a job \n"
    " so that tha job and the invoice are both marked as paid. Do you wish to proceed?";

} // namespace

PaymentsPage::PaymentsPage(frmClients& window) : ClientPage(window, "fraPayments")
{
    grdPayments->SetColumns({
        {.heading = "Payment date", .kind = ColumnKind::Date, .width = 2160},
        {.heading = "Amount", .kind = ColumnKind::Amount, .width = 1680},
        {.kind = ColumnKind::Amount, .width = 1680},
        {.heading = "Payment Method"},
    });
    SetContents(Column{
        grdPayments,
        Row{cmdEditPayment, cmdAddPayment, cmdDeletePayment, cmdPrintPayments, cmdRefreshPayments, Stretch,
            "Total", txtTotalPaymentAmount},
        Row{"Transfer payments to", cmbTransferTo, cmdTransferPayments},
    });
    On(grdPayments->DblClick, &PaymentsPage::cmdEditPayment_Click);
    OnClick(cmdEditPayment, &PaymentsPage::cmdEditPayment_Click);
    OnClick(cmdAddPayment, &PaymentsPage::cmdAddPayment_Click);
    OnClick(cmdDeletePayment, &PaymentsPage::cmdDeletePayment_Click);
    OnClick(cmdPrintPayments, [this] { PrintGrid(*grdPayments, "Payments"); });
    OnClick(cmdRefreshPayments, &PaymentsPage::LoadPayments);
    OnClick(cmdTransferPayments, &PaymentsPage::cmdTransferPayments_Click);
}

void PaymentsPage::LoadLists()
{
    LoadComboItems(cmbTransferTo, ClientChoices());
    grdPayments->SetHeading(colTax, gTaxName + " included");
}

void PaymentsPage::LoadPayments()
{
    const auto payments = ListPayments(mWindow.CurrentClient());
    grdPayments->Fill(payments, [](const ClientPayment& payment) {
        return GridRow{.key = payment.id,
                       .cells = {payment.date, payment.amount, payment.tax, payment.method}};
    });
    txtTotalPaymentAmount->SetAmount(TotalOfPayments(payments));
}

void PaymentsPage::ShowChangedPayments()
{
    mWindow.LoadBillingDetails();
    LoadPayments();
}

void PaymentsPage::OpenPayment(PaymentID payment)
{
    Navigate().OpenPayment(mWindow.BillingClient(), payment, {}, {});
    ShowChangedPayments();
}

void PaymentsPage::cmdEditPayment_Click()
{
    if (!mWindow.SaveChangesFirst())
        return;
    if (const auto payment = grdPayments->CurrentKey<PaymentID>())
        OpenPayment(*payment);
}

void PaymentsPage::cmdAddPayment_Click()
{
    const Message warning{
        .text = kUnattachedPaymentWarning, .buttons = Buttons::YesNo, .title = kProgramTitle};
    if (mWindow.SaveChangesFirst() && ShowMessage(warning) == Answer::Yes)
        OpenPayment({});
}

void PaymentsPage::cmdDeletePayment_Click()
{
    const auto row = grdPayments->CurrentRow();
    if (!row)
        return Refuse("Please select a payment record to delete.");
    if (!Confirm("Are you sure you want to delete this payment dated " + grdPayments->Text(*row, colDate) +
                 "?"))
        return;
    billing::DeletePayment(grdPayments->KeyAt<PaymentID>(*row));
    ShowChangedPayments();
}

void PaymentsPage::cmdTransferPayments_Click()
{
    const auto receiver = cmbTransferTo->CurrentKey<ClientID>();
    if (!receiver)
        return RefuseUnderProgramTitle("Please select a client first.", cmbTransferTo);
    if (IsEmpty() || !Confirm("Are you sure you want to transfer the payments listed above to " +
                              cmbTransferTo->Text() + "?"))
        return;
    TransferPayments(grdPayments->Keys<PaymentID>(), receiver);
    mWindow.LoadAmountOwing();
    LoadPayments();
}

} // namespace duzo::clients
