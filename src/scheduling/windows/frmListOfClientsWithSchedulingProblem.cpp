#include "scheduling/windows/frmListOfClientsWithSchedulingProblem.h"

#include "platform/paper/windows/PrintGrid.h"
#include "platform/widgets/Picture.h"
#include "scheduling/windows/frmReschedule.h"

namespace duzo::scheduling {

frmListOfClientsWithSchedulingProblem::frmListOfClientsWithSchedulingProblem()
    : Form("frmListOfClientsWithSchedulingProblem", "List of clients that might have scheduling problem")
{
    SetContents(Column{
        Row{new Picture(this, "imgWarning", QStyle::SP_MessageBoxWarning),
            "Please check the job schedule of each client ..."},
        grdClients,
        chkShowAfterStartup,
        lblYouCan,
        Row{cmdReschedule, cmdPrint, Stretch, cmdClose},
    });
    lblYouCan->hide();
    SetPreferredSize(720, 480);
    SetCancelButton(cmdClose);
    OnClick(chkShowAfterStartup, &frmListOfClientsWithSchedulingProblem::chkShowAfterStartup_Click);
    OnClick(cmdReschedule, [] { Instance<frmReschedule>().ShowModal(); });
    OnClick(cmdPrint, [this] { PrintGrid(*grdClients, "List of clients with job scheduling problem"); });
    OnClick(cmdClose, &Form::Close);
}

void frmListOfClientsWithSchedulingProblem::CheckClientSchedules(bool showAlways)
{
    const auto problems = FindSchedulingProblems();
    if (showAlways || !problems.empty())
        Instance<frmListOfClientsWithSchedulingProblem>().List(problems);
}

void frmListOfClientsWithSchedulingProblem::List(const std::vector<SchedulingProblem>& problems)
{
    chkShowAfterStartup->SetTicked(ChecksSchedulesAtStartUp());
    grdClients->Fill(problems, [](const SchedulingProblem& problem) {
        return GridRow{.key = problem.client, .cells = {problem.status, problem.name, problem.address}};
    });
    ShowOrBringToFront();
    // Start-up may go on to ask a question, which is to stand over a painted list.
    RepaintWindows();
}

void frmListOfClientsWithSchedulingProblem::chkShowAfterStartup_Click()
{
    lblYouCan->setHidden(chkShowAfterStartup->IsTicked());
    SetChecksSchedulesAtStartUp(chkShowAfterStartup->IsTicked());
}

} // namespace duzo::scheduling
