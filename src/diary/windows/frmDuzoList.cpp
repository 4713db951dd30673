#include "diary/windows/frmDuzoList.h"

#include "core/Globals.h"
#include "core/JobStatusText.h"
#include "core/Tax.h"
#include "core/windows/DiaryEditors.h"
#include "diary/modJobLists.h"
#include "platform/paper/windows/PrintGrid.h"
#include "platform/system/Clock.h"
#include "platform/widgets/ColourKey.h"
#include "scheduling/DiaryEntries.h"

namespace duzo::diary {
namespace {

enum { colPayer, colCode, colClient, colDate, colDescription, colPrice, colTax, colStatus, colPaid };

ListItem Choice(const char* text, JobChoice choice)
{
    return {text, static_cast<int>(choice)};
}

QColor ColourOf(const QString& status)
{
    if (IsDoneJob(status))
        return RowColour::kGreen;
    return SameText(status, DiaryStatus::JobCancelled) ? RowColour::kRed : RowColour::kNone;
}

GridRow RowOf(const ListedJob& job)
{
    return {.key = job.id,
            .colour = ColourOf(job.status),
            .cells = {job.payer, job.status, job.client, job.scheduled, job.description, job.PriceOrZero(),
                      job.tax, JobStatusText(job.status), bool(job.payment)}};
}

} // namespace

void frmDuzoList::ShowYourself()
{
    auto& list = Instance<frmDuzoList>();
    list.StartAfresh();
    list.ShowOrBringToFront();
}

frmDuzoList::frmDuzoList() : Form("frmDuzoList", "Duzo list")
{
    LayOut();
    OnClick(cboJobStatus, &frmDuzoList::LoadScheduleGrid);
    OnClick(cmdList, &frmDuzoList::LoadScheduleGrid);
    OnClick(grdSchedule, [this] { mSelectedRow = grdSchedule->CurrentRow(); });
    On(grdSchedule->DblClick, &frmDuzoList::cmdEditJob_Click);
    OnClick(cmdEditJob, &frmDuzoList::cmdEditJob_Click);
    OnClick(cmdClientDetails, &frmDuzoList::cmdClientDetails_Click);
    OnClick(cmdDeleteJob, &frmDuzoList::cmdDeleteJob_Click);
    OnClick(cmdPrintDuzo, [this] { PrintGrid(*grdSchedule, "Duzo list", PrinterChoice::Default); });
    OnClick(cmdClose, &frmDuzoList::Close);
    SetDefaultButton(cmdList);
    SetCancelButton(cmdClose);
}

void frmDuzoList::LayOut()
{
    FillMDIClient();
    grdSchedule->SetColumns({{.heading = "Billing Client ID", .hidden = true},
                             {.heading = "Status code", .hidden = true},
                             {.heading = "Client", .stretch = true},
                             {.heading = "Job date", .kind = ColumnKind::Date},
                             {.heading = "Job description", .stretch = true},
                             {.heading = "Price", .kind = ColumnKind::Amount},
                             {.kind = ColumnKind::Amount},
                             {.heading = "Status"},
                             {.heading = "Is Paid?", .kind = ColumnKind::Tick}});
    auto* legend = new ColourKey(this, "legend",
                                 {{ColourOf(DiaryStatus::Job), "- Job NOT DONE"},
                                  {ColourOf(DiaryStatus::JobDone), "- Job DONE"},
                                  {ColourOf(DiaryStatus::JobCancelled), "- Job CANCELLED"}});
    SetContents(Column{
        Row{"From", dtFrom, "to", dtTo, "Show jobs with status", cboJobStatus, cmdList, Stretch},
        grdSchedule,
        Row{legend, Stretch, "Total no. of jobs", txtTotalNoOfDuzo, "Total Price", txtTotalAmountOfDuzo,
            lblTotalGST, txtTotalAmountOfGST},
        Row{cmdEditJob, cmdClientDetails, cmdDeleteJob, cmdPrintDuzo, Stretch, cmdClose},
    });
}

void frmDuzoList::StartAfresh()
{
    const DateRange month = MonthOf(Today());
    dtFrom->SetDate(month.from);
    dtTo->SetDate(month.to);
    mSelectedRow.reset();
    grdSchedule->SetHeading(colTax, TaxCaption());
    lblTotalGST->setText("Total " + gTaxName);
    LoadComboItems(cboJobStatus,
                   {Choice("- All Duzo -", JobChoice::All),
                    Choice("- Uncancelled Duzo - ", JobChoice::Uncancelled),
                    Choice("Job NOT DONE", JobChoice::NotDone), Choice("Job DONE", JobChoice::Done),
                    Choice("Job CANCELLED", JobChoice::Cancelled)});
    SelectComboByItemData(cboJobStatus, static_cast<int>(JobChoice::Uncancelled)); // which loads the list
}

void frmDuzoList::LoadScheduleGrid()
{
    const BusyPointer busy;
    const ListedJobs jobs = JobsIn({dtFrom->Date(), dtTo->Date()}, cboJobStatus->CurrentKey<JobChoice>());
    grdSchedule->Fill(jobs, RowOf);
    if (mSelectedRow && !grdSchedule->Select(*mSelectedRow))
        grdSchedule->Select(0);

    const JobTotals totals = TotalsOf(jobs);
    txtTotalNoOfDuzo->SetCount(jobs.size());
    txtTotalAmountOfDuzo->SetAmount(totals.price);
    txtTotalAmountOfGST->SetAmount(totals.tax);
}

void frmDuzoList::cmdEditJob_Click()
{
    const auto row = grdSchedule->CurrentRow();
    if (!row)
        return Refuse("Please select a job to edit.");
    OpenDiaryEntry(grdSchedule->KeyAt<DiaryID>(*row), grdSchedule->Value<QString>(*row, colCode));
    LoadScheduleGrid();
}

void frmDuzoList::cmdClientDetails_Click()
{
    const auto row = grdSchedule->CurrentRow();
    if (!row)
        return Refuse("Please select a job.");
    Navigate().OpenClient(grdSchedule->Value<ClientID>(*row, colPayer));
}

void frmDuzoList::cmdDeleteJob_Click()
{
    const auto row = grdSchedule->CurrentRow();
    if (!row)
        return Refuse("Please select a job to delete.");
    if (!Confirm("Are you sure you want to delete this job dated " + grdSchedule->Text(*row, colDate) + " ?",
                 kProgramTitle))
        return;
    scheduling::DeleteDiaryEntry(grdSchedule->KeyAt<DiaryID>(*row));
    grdSchedule->RemoveRow(*row);
}

} // namespace duzo::diary
