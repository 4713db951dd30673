#include "scheduling/windows/frmReschedule.h"

#include "scheduling/modCrunchers.h"

#include <QScopeGuard>

namespace duzo::scheduling {

frmReschedule::frmReschedule() : Form("frmReschedule", "Reschedule")
{
    SetContents(Column{
        Row{Image1, Gap, Grow(Label1)},
        Row{Stretch, cmdRecreate, cmdCancel},
    });
    SetPreferredSize(460, 0);
    // A stray Enter must not wipe the schedule.
    SetTabOrder({cmdCancel});
    SetCancelButton(cmdCancel);
    OnClick(cmdRecreate, &frmReschedule::cmdRecreate_Click);
    OnClick(cmdCancel, &Form::Close);
}

void frmReschedule::cmdRecreate_Click()
{
    // A failure is reported when the dialog has gone: there is nothing in it to keep, and the next advance
    // goes over the same days again.
    const auto close = qScopeGuard([this] { Close(); });
    const BusyPointer busy;
    AdvanceScheduleGlobally(Generation::Rebuild);
}

} // namespace duzo::scheduling
