#include "clients/windows/JobsPage.h"

#include "core/Statuses.h"
#include "core/windows/Navigator.h"
#include "scheduling/DiaryEntries.h"

namespace duzo::clients {
namespace {

enum { colSite, colDate };

std::vector<GridColumn> AfterSiteAndDate(std::vector<GridColumn> columns)
{
    columns.insert(columns.begin(),
                   {{.heading = "Client/Site"}, {.heading = "Job date", .kind = ColumnKind::Date}});
    return columns;
}

} // namespace

JobsPage::JobsPage(frmClients& window, const QString& name, const QString& gridName,
                   const std::vector<GridColumn>& columns)
    : ClientPage(window, name), mGrid(new Grid(this, gridName, AfterSiteAndDate(columns)))
{}

void JobsPage::ShowJobs(std::vector<ClientJob> jobs, GridRow (*toRow)(const ClientJob&))
{
    mJobs = std::move(jobs);
    mGrid->SetColumnShown(colSite, mWindow.WhoseJobs() == JobsOf::BillingGroup);
    mGrid->Fill(mJobs, toRow);
}

std::optional<ClientJob> JobsPage::CurrentJob() const
{
    const auto entry = mGrid->CurrentKey<DiaryID>();
    return entry ? std::optional(*std::ranges::find(mJobs, *entry, &ClientJob::id)) : std::nullopt;
}

void JobsPage::OpenEditor(DiaryID entry, const QString& status)
{
    switch (KindOf(status)) {
    case DiaryKind::Visit:
        return Navigate().OpenVisit(entry, mWindow.CurrentClient());
    case DiaryKind::Quote:
        return Navigate().OpenQuoteAppointment(entry);
    case DiaryKind::Job:
        return Navigate().OpenJob(entry, {});
    }
}

bool JobsPage::DeleteCurrentJob()
{
    const auto row = mGrid->CurrentRow();
    if (!row) {
        Refuse("Please select a job to delete.");
        return false;
    }
    if (!Confirm("Are you sure you want to delete this job dated " + mGrid->Text(*row, colDate) + " ?"))
        return false;
    const auto entry = mGrid->KeyAt<DiaryID>(*row);
    scheduling::DeleteDiaryEntry(entry);
    mGrid->RemoveRow(*row);
    mJobs.erase(std::ranges::find(mJobs, entry, &ClientJob::id));
    return true;
}

} // namespace duzo::clients
