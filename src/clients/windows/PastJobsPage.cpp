#include "clients/windows/PastJobsPage.h"

#include "core/JobStatusText.h"
#include "core/windows/DiaryEditors.h"
#include "platform/paper/windows/PrintGrid.h"
#include "platform/widgets/ColourKey.h"

namespace duzo::clients {
namespace {

constexpr QColor kNotDone = RowColour::kNone;
constexpr QColor kDone = RowColour::kGreen;
constexpr QColor kCancelled = RowColour::kRed;
constexpr QColor kVisit = RowColour::kYellow;
constexpr QColor kPaid = RowColour::kLightBlue;

QString StatusText(const QString& status)
{
    using namespace DiaryStatus;
    static const QHash<QString, QString> texts{{Quote, "Quote"},
                                               {QuotePending, "Quote PENDING"},
                                               {QuoteAccepted, "Quote ACCEPTED"},
                                               {QuoteRejected, "Quote REJECTED"},
                                               {Visit, "Visit NOT DONE"},
                                               {VisitDone, "Visit DONE"},
                                               {VisitCancelled, "Visit CANCELLED"}};
    return texts.value(status, JobStatusText(status));
}

QColor ColourOf(const ClientJob& job)
{
    if (job.payment)
        return kPaid;
    if (KindOf(job.status) == DiaryKind::Visit)
        return kVisit;
    if (job.status == DiaryStatus::JobCancelled)
        return kCancelled;
    return job.status == DiaryStatus::Job ? kNotDone : kDone;
}

GridRow RowOf(const ClientJob& job)
{
    return {.key = job.id,
            .colour = ColourOf(job),
            .cells = {job.site, job.date, job.description, job.price.value_or(Money()),
                      StatusText(job.status), job.notes, job.invoiceNumber}};
}

} // namespace

PastJobsPage::PastJobsPage(frmClients& window)
    : JobsPage(window, "fraPastDuzo", "grdPastDuzo",
               {{.heading = "Job Description"},
                {.heading = "Price", .kind = ColumnKind::Amount},
                {.heading = "Status"},
                {.heading = "Notes", .stretch = true},
                {.heading = "Invoice No."}})
{
    auto* colours = new ColourKey(this, "keyColours",
                                  {{kNotDone, "- NOT DONE"},
                                   {kDone, "- DONE"},
                                   {kCancelled, "- CANCELLED"},
                                   {kVisit, "- Visits"},
                                   {kPaid, "- Paid"}});
    SetContents(Column{
        mGrid,
        Row{colours, Stretch, "Total", txtTotalJobAmount},
        Row{cmdEditPastJob, cmdAddPastJob, cmdDeletePastJob, cmdPrintPastDuzo},
    });
    On(mGrid->DblClick, &PastJobsPage::cmdEditPastJob_Click);
    OnClick(cmdEditPastJob, &PastJobsPage::cmdEditPastJob_Click);
    OnClick(cmdAddPastJob, &PastJobsPage::cmdAddPastJob_Click);
    OnClick(cmdDeletePastJob, &PastJobsPage::cmdDeletePastJob_Click);
    OnClick(cmdPrintPastDuzo, [this] { PrintGrid(*mGrid, "Past jobs"); });
}

void PastJobsPage::LoadPastDuzo()
{
    ShowJobs(ListPastJobs(mWindow.CurrentClient(), mWindow.WhoseJobs()), RowOf);
    ShowTotal();
    mWindow.LoadInvoices();
}

void PastJobsPage::ShowTotal()
{
    txtTotalJobAmount->SetAmount(TotalOfDoneJobs(Jobs()));
}

void PastJobsPage::cmdEditPastJob_Click()
{
    if (!mWindow.SaveChangesFirst())
        return;
    const auto job = CurrentJob();
    if (!job)
        return Refuse("Please select a job or visit to view/edit.");
    OpenDiaryEntry(job->id, job->status);
    mWindow.LoadBillingDetails();
    LoadPastDuzo();
}

void PastJobsPage::cmdAddPastJob_Click()
{
    if (!mWindow.SaveChangesFirst())
        return;
    Navigate().OpenJob({}, mWindow.CurrentClient());
    mWindow.LoadBillingDetails();
    LoadPastDuzo();
}

void PastJobsPage::cmdDeletePastJob_Click()
{
    if (!DeleteCurrentJob())
        return;
    ShowTotal();
    mWindow.LoadBillingDetails();
}

} // namespace duzo::clients
