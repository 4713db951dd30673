#include "clients/windows/dlgDatesWithEmployee.h"

#include "core/windows/Navigator.h"
#include "platform/system/Clock.h"

namespace duzo::clients {

dlgDatesWithEmployee::dlgDatesWithEmployee() : Form("dlgDatesWithEmployee", "Select date range")
{
    const DateRange month = MonthOf(Today());
    txtFrom->SetDate(month.from);
    txtTo->SetDate(month.to);
    SetContents(Column{Row{"From", txtFrom, "To", txtTo}, chkShowDetails, Row{Stretch, cmdOK, cmdCancel}});
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    cmdCancel->CausesValidation = false;
    OnClick(cmdOK, [this] {
        mCancelled = false;
        Hide();
    });
    OnClick(cmdCancel, &Form::Hide);
    On(QueryClose, [this] {
        Hide();
        return false;
    });
}

void dlgDatesWithEmployee::ShowWorkSummary()
{
    auto& dialog = Instance<dlgDatesWithEmployee>();
    dialog.mCancelled = true;
    dialog.ShowModal();
    if (!dialog.mCancelled)
        Navigate().PrintJobSummary({dialog.txtFrom->Date(), dialog.txtTo->Date()},
                                   dialog.chkShowDetails->IsTicked());
}

} // namespace duzo::clients
