#include "billing/windows/AttachedJobsFrame.h"

#include "billing/modInvoiceJobs.h"
#include "core/Globals.h"
#include "core/Tax.h"

namespace duzo::billing {

AttachedJobsFrame::AttachedJobsFrame(QWidget* parent)
    : Frame(parent, "fraLstOfAttachedDuzo", "List of attached jobs"),
      fgDuzo(new Grid(this, "fgDuzo",
                      {
                          {.heading = "Client/Site", .width = 2800},
                          {.heading = "Description", .stretch = true},
                          {.heading = "Job date", .kind = ColumnKind::Date},
                          {.heading = "Price", .kind = ColumnKind::Amount, .width = 1410},
                          {.heading = TaxCaption(), .kind = ColumnKind::Amount, .width = 1410},
                      }))
{
    auto* lblTotalGSTInc = new Label(this, "lblTotalGSTInc", "Total " + gTaxName + " Inc.");
    With(Column{
        fgDuzo,
        Row{cmdShowListOfDuzo, cmdRemoveJob, Stretch, "Total amount", txtInvoiceAmount, lblTotalGSTInc,
            txtGSTIncluded},
    });
}

void AttachedJobsFrame::LoadAttachedDuzo(InvoiceID invoice)
{
    fgDuzo->Fill(JobsAttachedTo(invoice), [](const AttachedJob& job) {
        return GridRow{.key = job.id, .cells = {job.client, job.description, job.day, job.price, job.tax}};
    });
    fgDuzo->Select(0);
    const InvoiceTotals totals = TotalsOfJobs(invoice);
    txtInvoiceAmount->SetAmount(totals.amount);
    txtGSTIncluded->SetAmount(totals.tax);
}

} // namespace duzo::billing
