#pragma once

#include "clients/windows/ClientPage.h"

namespace duzo::clients {

/// What the lists of future and of past jobs have in common.
class JobsPage : public ClientPage {
protected:
    /// The grid starts with the columns for the site and the date; these come after them.
    JobsPage(frmClients& window, const QString& name, const QString& gridName,
             const std::vector<GridColumn>& columns);

    /// Lists the entries; their site is shown only when they are a whole billing group's.
    void ShowJobs(std::vector<ClientJob> jobs, GridRow (*toRow)(const ClientJob&));
    const std::vector<ClientJob>& Jobs() const { return mJobs; }
    std::optional<ClientJob> CurrentJob() const;

    /// Asks first. False when nothing was deleted.
    bool DeleteCurrentJob();

    Grid* mGrid;

private:
    std::vector<ClientJob> mJobs;
};

} // namespace duzo::clients
