#include "billing/windows/dlgPaymentDuzo.h"

#include "billing/modPaymentJobs.h"
#include "core/JobStatusText.h"
#include "platform/paper/windows/PrintGrid.h"

namespace duzo::billing {

void dlgPaymentDuzo::ShowPayment(PaymentID payment)
{
    dlgPaymentDuzo form(payment);
    form.LoadDuzo();
    form.ShowModal();
}

dlgPaymentDuzo::dlgPaymentDuzo(PaymentID payment)
    : Form("dlgPaymentDuzo", "Duzo being paid for..."), mPayment(payment),
      grdDuzo(new Grid(this, "grdDuzo",
                       {
                           {.heading = "Invoice no."},
                           {.heading = "Client "},
                           {.heading = "Job", .stretch = true},
                           {.heading = "Price", .kind = ColumnKind::Amount},
                           {.heading = "Date", .kind = ColumnKind::Date},
                           {.heading = "Status"},
                           {.kind = ColumnKind::Tick, .editable = true},
                       }))
{
    auto* cmdPrintGrid = new Button(this, "cmdPrintGrid", "Print grid");
    auto* cmdClose = new Button(this, "cmdClose", "&Close");
    SetContents(Column{
        new Label(this, "lblHeading", "Tick any jobs which this payment covers...", LabelStyle::Strong),
        grdDuzo,
        Row{cmdPrintGrid, Stretch, cmdClose},
    });
    SetPreferredSize(820, 540);
    SetCancelButton(cmdClose);
    On(grdDuzo->AfterEdit, [this](int row, int) {
        SetPaymentOfJob(grdDuzo->KeyAt<DiaryID>(row), grdDuzo->IsTicked(row) ? mPayment : PaymentID());
    });
    OnClick(cmdPrintGrid, [this] { PrintGrid(*grdDuzo, "Duzo paid for..."); });
    OnClick(cmdClose, &Form::Close);
}

void dlgPaymentDuzo::LoadDuzo()
{
    grdDuzo->Fill(JobsPayableBy(mPayment), [this](const PayableJob& job) {
        return GridRow{.key = job.id,
                       .colour = job.payment ? RowColour::kLightBlue : RowColour::kNone,
                       .cells = {job.invoiceNumber, job.client, job.description, job.price, job.day,
                                 JobStatusText(job.status), job.payment == mPayment}};
    });
    grdDuzo->Select(0);
}

} // namespace duzo::billing
