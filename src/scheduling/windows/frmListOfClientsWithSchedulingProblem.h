#pragma once

#include "platform/widgets/Widgets.h"
#include "scheduling/modSchedulingProblems.h"

namespace duzo::scheduling {

/// The clients whose regular services are missing from the diary.
class frmListOfClientsWithSchedulingProblem : public Form {
public:
    frmListOfClientsWithSchedulingProblem();

    /// Runs the check afresh. Unless it is to show always, the window appears only for a problem.
    static void CheckClientSchedules(bool showAlways);

private:
    void List(const std::vector<SchedulingProblem>& problems);
    void chkShowAfterStartup_Click();

    Grid* grdClients = new Grid(
        this, "grdClients",
        {{.heading = "Status"}, {.heading = "Client name"}, {.heading = "Address", .stretch = true}});
    CheckBox* chkShowAfterStartup =
        new CheckBox(this, "chkShowAfterStartup", "Show this screen at start up", true);
    Label* lblYouCan = new Label(
        this, "lblYouCan",
        "You can still check this list by going to Functions -> List of clients with scheduling problem");
    Button* cmdReschedule = new Button(this, "cmdReschedule", "Reschedule");
    Button* cmdPrint = new Button(this, "cmdPrint", "&Print");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::scheduling
