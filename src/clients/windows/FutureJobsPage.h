#pragma once

#include "clients/windows/JobsPage.h"

namespace duzo::clients {

/// The jobs, visits and quote appointments that are still to come.
class FutureJobsPage : public JobsPage {
public:
    explicit FutureJobsPage(frmClients& window);

    void LoadFutureDuzo();

private:
    void cmdEditJobVisit_Click();
    void cmdAddOnceOff_Click();
    void cmdAddVisit_Click();
    void cmdSetJobPricesForMonthly_Click();

    Button* cmdEditJobVisit = new Button(this, "cmdEditJobVisit", "Edit job/visit", "Edit this job/visit");
    Button* cmdAddOnceOff =
        new Button(this, "cmdAddOnceOff", "Add job", "Add a once-off job to the schedule");
    Button* cmdAddVisit = new Button(this, "cmdAddVisit", "Add a visit", "Add a new visit to the schedule");
    Button* cmdDeleteFutureJob = new Button(this, "cmdDeleteFutureJob", "Delete");
    Button* cmdPrintFutureDuzo = new Button(this, "cmdPrintFutureDuzo", "Print");
    Button* cmdSetJobPricesForMonthly =
        new Button(this, "cmdSetJobPricesForMonthly", "Set job prices for client who pays monthly");
};

} // namespace duzo::clients
