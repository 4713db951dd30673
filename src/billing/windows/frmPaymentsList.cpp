#include "billing/windows/frmPaymentsList.h"

#include "billing/windows/frmPayments.h"
#include "platform/paper/windows/PrintGrid.h"
#include "platform/system/Clock.h"

namespace duzo::billing {

void frmPaymentsList::ShowYourself()
{
    Instance<frmPaymentsList>().ShowOrBringToFront();
}

frmPaymentsList::frmPaymentsList() : Form("frmPaymentsList", "Payments received")
{
    auto* cmdShow = new Button(this, "cmdShow", "Load payments...");
    auto* cmdOK = new Button(this, "cmdOK", "View/Edit payment");
    auto* cmdAdd = new Button(this, "cmdAdd", "Add payment");
    auto* cmdDelete = new Button(this, "cmdDelete", "Delete payment");
    auto* cmdPrintPayments = new Button(this, "cmdPrintPayments", "Print");
    auto* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
    SetContents(Column{
        Row{"From", dtpFrom, "to", dtpTo, cmdShow},
        Hint("Click on the column header to sort to that field. Select a colum and type-in to search. "
             "Double-click to select..."),
        grdPayments,
        Row{Stretch, "Total Count", txtTotalCount, "Total payment amount", txtTotalAmount,
            "Total amount w/o Rev. acct.", txtTotalWithoutAccount, "Total amount of jobs paid for",
            txtTotalBeingPaidFor},
        Row{cmdOK, cmdAdd, cmdDelete, cmdPrintPayments, Stretch, cmdCancel},
    });
    FillMDIClient();
    SetDefaultButton(cmdShow);
    SetCancelButton(cmdCancel);

    OnClick(cmdShow, &frmPaymentsList::Reload);
    On(grdPayments->DblClick, &frmPaymentsList::grdPayments_DblClick);
    OnClick(cmdOK, &frmPaymentsList::cmdOK_Click);
    OnClick(cmdAdd, &frmPaymentsList::cmdAdd_Click);
    OnClick(cmdDelete, &frmPaymentsList::cmdDelete_Click);
    OnClick(cmdPrintPayments, [this] { PrintGrid(*grdPayments, "Payments", PrinterChoice::Default); });
    OnClick(cmdCancel, &Form::Hide);

    const DateRange month = MonthOf(Today());
    dtpFrom->SetDate(month.from);
    dtpTo->SetDate(month.to);
    LoadPayments();
}

void frmPaymentsList::LoadPayments()
{
    const BusyPointer busy;
    const std::vector<ListedPayment> payments = PaymentsReceived({dtpFrom->Date(), dtpTo->Date()});
    grdPayments->Fill(payments, [](const ListedPayment& payment) {
        GridRow row = PaymentsGrid::RowOf(payment);
        row.colour = payment.MatchesItsJobs() ? RowColour::kNone : RowColour::kRed;
        return row;
    });
    const PaymentTotals totals = TotalsOf(payments);
    txtTotalCount->SetCount(payments.size());
    txtTotalAmount->SetAmount(totals.amount);
    txtTotalWithoutAccount->SetAmount(totals.withoutAccount);
    txtTotalBeingPaidFor->SetAmount(totals.jobsAmount);
}

void frmPaymentsList::Reload()
{
    LoadPayments();
    if (grdPayments->Select(std::min(mRememberedRow, grdPayments->RowCount() - 1)))
        grdPayments->scrollTo(grdPayments->currentIndex(), QAbstractItemView::PositionAtTop);
}

void frmPaymentsList::grdPayments_DblClick()
{
    mRememberedRow = grdPayments->CurrentRow().value_or(0);
    cmdOK_Click();
}

void frmPaymentsList::cmdOK_Click()
{
    const auto payment = grdPayments->CurrentKey<PaymentID>();
    if (!payment)
        return Refuse("Please select a payment.");
    frmPayments::ShowPayment({}, *payment);
    Reload();
}

void frmPaymentsList::cmdAdd_Click()
{
    frmPayments::ShowPayment({}, {});
    Reload();
}

void frmPaymentsList::cmdDelete_Click()
{
    const auto row = grdPayments->CurrentRow();
    if (!row)
        return Refuse("Please select a payment to delete.");
    if (!Confirm("Are you sure you want to delete this payment made by " +
                 grdPayments->Value<QString>(*row, PaymentsGrid::colPayer) + "?"))
        return;
    DeletePayment(grdPayments->KeyAt<PaymentID>(*row));
    Reload();
}

} // namespace duzo::billing
