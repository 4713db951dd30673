#include "clients/windows/JobsPage.h"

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
