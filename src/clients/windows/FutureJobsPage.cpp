#include "clients/windows/FutureJobsPage.h"

#include "core/Statuses.h"
#include "core/windows/DiaryEditors.h"
#include "platform/paper/windows/PrintGrid.h"
#include "platform/values/Formats.h"

namespace duzo::clients {
namespace {

QString DescriptionOf(const ClientJob& job)
{
    if (!job.status.startsWith(DiaryStatus::Job))
        return job.description;
    return job.description + ", " + FormatCurrency(job.price);
}

GridRow RowOf(const ClientJob& job)
{
    static const QHash<QString, QString> kinds{
        {DiaryStatus::Job, "JOB"}, {DiaryStatus::Quote, "QUOTE"}, {DiaryStatus::Visit, "VISIT"}};
    return {.key = job.id,
            .cells = {job.site, job.date, DescriptionOf(job), job.notes, kinds.value(job.status)}};
}

} // namespace

FutureJobsPage::FutureJobsPage(frmClients& window)
    : JobsPage(window, "fraFutureDuzo", "grdFutureDuzo",
               {{.heading = "Job description"}, {.heading = "Notes", .stretch = true}, {.heading = "Status"}})
{
    SetContents(Column{
        mGrid,
        Row{cmdEditJobVisit, cmdAddOnceOff, cmdAddVisit, cmdDeleteFutureJob, cmdPrintFutureDuzo},
        Row{cmdSetJobPricesForMonthly},
    });
    On(mGrid->DblClick, &FutureJobsPage::cmdEditJobVisit_Click);
    OnClick(cmdEditJobVisit, &FutureJobsPage::cmdEditJobVisit_Click);
    OnClick(cmdAddOnceOff, &FutureJobsPage::cmdAddOnceOff_Click);
    OnClick(cmdAddVisit, &FutureJobsPage::cmdAddVisit_Click);
    OnClick(cmdDeleteFutureJob, [this] { DeleteCurrentJob(); });
    OnClick(cmdPrintFutureDuzo, [this] { PrintGrid(*mGrid, "Future Duzo"); });
    OnClick(cmdSetJobPricesForMonthly, &FutureJobsPage::cmdSetJobPricesForMonthly_Click);
}

void FutureJobsPage::LoadFutureDuzo()
{
    ShowJobs(ListFutureJobs(mWindow.CurrentClient(), mWindow.WhoseJobs()), RowOf);
}

void FutureJobsPage::cmdEditJobVisit_Click()
{
    if (!mWindow.SaveChangesFirst())
        return;
    const auto job = CurrentJob();
    if (!job)
        return Refuse("Please select a job or visit first.");
    if (const auto status = StatusOfDiaryEntry(job->id)) {
        OpenDiaryEntry(job->id, *status);
        LoadFutureDuzo();
    }
}

void FutureJobsPage::cmdAddOnceOff_Click()
{
    if (!mWindow.SaveChangesFirst())
        return;
    Navigate().OpenJob({}, mWindow.CurrentClient());
    LoadFutureDuzo();
}

void FutureJobsPage::cmdAddVisit_Click()
{
    if (!mWindow.SaveChangesFirst())
        return;
    Navigate().OpenVisit({}, mWindow.CurrentClient());
    LoadFutureDuzo();
}

void FutureJobsPage::cmdSetJobPricesForMonthly_Click()
{
    Navigate().PriceMonthlyJobs(mWindow.CurrentClient(), mWindow.DisplayName());
    LoadFutureDuzo();
}

} // namespace duzo::clients
