#pragma once

#include "clients/windows/JobsPage.h"

namespace duzo::clients {

/// What lies behind, with the total of the work done.
class PastJobsPage : public JobsPage {
public:
    explicit PastJobsPage(frmClients& window);

    /// Reloads the invoices too, which editing a job may have changed.
    void LoadPastDuzo();

private:
    void ShowTotal();

    void cmdEditPastJob_Click();
    void cmdAddPastJob_Click();
    void cmdDeletePastJob_Click();

    Button* cmdEditPastJob = new Button(this, "cmdEditPastJob", "Edit");
    Button* cmdAddPastJob = new Button(this, "cmdAddPastJob", "Add");
    Button* cmdDeletePastJob = new Button(this, "cmdDeletePastJob", "Delete");
    Button* cmdPrintPastDuzo = new Button(this, "cmdPrintPastDuzo", "Print");
    TotalBox* txtTotalJobAmount = new TotalBox(this, "txtTotalJobAmount");
};

} // namespace duzo::clients
