#include "clients/windows/dlgDatesWithEmployee.h"

#include "core/windows/Navigator.h"
#include "platform/system/Clock.h"

namespace duzo::clients {

dlgDatesWithEmployee::dlgDatesWithEmployee() : OkCancelDialog("dlgDatesWithEmployee", "Select date range")
{
    const DateRange month = MonthOf(Today());
    txtFrom->SetDate(month.from);
    txtTo->SetDate(month.to);
    SetContents(Column{Row{"From", txtFrom, "To", txtTo}, chkShowDetails, Row{Stretch, cmdOK, cmdCancel}});
}

void dlgDatesWithEmployee::ShowWorkSummary()
{
    auto& dialog = Instance<dlgDatesWithEmployee>();
    if (dialog.ShowUntilAnswered())
        Navigate().PrintJobSummary({dialog.txtFrom->Date(), dialog.txtTo->Date()},
                                   dialog.chkShowDetails->IsTicked());
}

} // namespace duzo::clients
