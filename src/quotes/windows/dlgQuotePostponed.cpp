#include "quotes/windows/dlgQuotePostponed.h"

#include "platform/system/Clock.h"

namespace duzo::quotes {

QDate dlgQuotePostponed::GetDate(QDate proposal)
{
    dlgQuotePostponed dialog;
    dialog.calDate->SetDate(proposal.isValid() ? proposal : Today().addDays(1));
    return dialog.ShowUntilAnswered() ? dialog.calDate->Date() : QDate();
}

dlgQuotePostponed::dlgQuotePostponed() : OkCancelDialog("dlgQuotePostponed", "Quote postponed")
{
    SetContents(Column{Label1, calDate, Row{Stretch, cmdOK, cmdCancel}});
    SetPreferredSize(300, 0);
}

} // namespace duzo::quotes
