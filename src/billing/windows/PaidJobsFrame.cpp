#include "billing/windows/PaidJobsFrame.h"

#include "billing/modPaymentJobs.h"

namespace duzo::billing {

PaidJobsFrame::PaidJobsFrame(QWidget* parent)
    : Frame(parent, "fraDuzoBeingPaidFor", "Duzo being paid for"),
      grdDuzoPaidFor(new Grid(this, "grdDuzoPaidFor",
                              {
                                  {.heading = "Description", .stretch = true},
                                  {.heading = "Job date", .kind = ColumnKind::Date},
                                  {.heading = "Price", .kind = ColumnKind::Amount},
                                  {.heading = "Ledger Account"},
                                  {.heading = "Invoice Number"},
                              }))
{
    With(Column{grdDuzoPaidFor, Row{cmdChangeDuzoPaidFor, Stretch, "Total", txtTotal}});
    txtTotal->SetText("0");
}

void PaidJobsFrame::LoadDuzoPaidFor(PaymentID payment)
{
    const std::vector<PaidLine> lines = LinesPaidBy(payment);
    grdDuzoPaidFor->Fill(lines, [](const PaidLine& line) {
        return GridRow{.key = line.job,
                       .cells = {line.service, line.day, line.price, line.account, line.invoiceNumber}};
    });
    txtTotal->SetAmount(TotalOf(lines));
    txtTotal->DataChanged = false; // it shows what is stored, so closing loses nothing
}

} // namespace duzo::billing
