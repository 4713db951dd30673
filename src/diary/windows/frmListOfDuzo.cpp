#include "diary/windows/frmListOfDuzo.h"

#include "core/Tax.h"
#include "diary/modJobLists.h"

namespace duzo::diary {
namespace {

QColor ColourOf(const ListedJob& job)
{
    if (job.invoice)
        return RowColour::kDeepGreen;
    return IsDoneJob(job.status) ? RowColour::kGreen : RowColour::kNone;
}

} // namespace

void frmListOfDuzo::ShowYourself(ClientID payer, InvoiceID invoice)
{
    frmListOfDuzo(payer, invoice).ShowModal();
}

frmListOfDuzo::frmListOfDuzo(ClientID payer, InvoiceID invoice)
    : Form("frmListOfDuzo", "List of jobs"), mClientID(payer), mInvoiceID(invoice)
{
    fgDuzo->SetColumns({{.kind = ColumnKind::Tick, .editable = true},
                        {.heading = "Client/Site", .stretch = true},
                        {.heading = "Description", .stretch = true},
                        {.heading = "Job date", .kind = ColumnKind::Date},
                        {.heading = "Price", .kind = ColumnKind::Amount},
                        {.heading = TaxCaption(), .kind = ColumnKind::Amount},
                        {.heading = "Invoiced?"}});
    SetContents(Column{
        Group{"Select date range",
              Row{"Month", cboMonth, "From", dtStartDate, "To", dtEndDate, cmdList, Stretch}},
        fgDuzo,
        Row{Stretch, cmdAttachDuzoToInvoice, cmdClose},
    });
    SetPreferredSize(780, 520);

    OnClick(cmdList, &frmListOfDuzo::cmdList_Click);
    OnClick(cmdAttachDuzoToInvoice, &frmListOfDuzo::cmdAttachDuzoToInvoice_Click);
    OnClick(cmdClose, &frmListOfDuzo::Close);
    SetCancelButton(cmdClose);
    cmdList_Click();
}

void frmListOfDuzo::cmdList_Click()
{
    fgDuzo->Fill(
        JobsBilledTo(mClientID, {dtStartDate->Date(), dtEndDate->Date()}), [this](const ListedJob& job) {
            return GridRow{.key = job.id,
                           .colour = ColourOf(job),
                           .cells = {job.invoice == mInvoiceID, job.client, job.description, job.scheduled,
                                     job.PriceOrZero(), job.tax, job.invoice ? "Yes" : "No"}};
        });
    fgDuzo->Select(0);
}

void frmListOfDuzo::cmdAttachDuzoToInvoice_Click()
{
    PutJobsOnInvoice(fgDuzo->TickedKeys<DiaryID>(), mInvoiceID);
    Close();
}

} // namespace duzo::diary
