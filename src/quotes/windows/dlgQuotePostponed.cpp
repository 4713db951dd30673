#include "quotes/windows/dlgQuotePostponed.h"

#include "platform/system/Clock.h"

namespace duzo::quotes {

QDate dlgQuotePostponed::GetDate(QDate proposal)
{
    dlgQuotePostponed dialog;
    dialog.calDate->SetDate(proposal.isValid() ? proposal : Today().addDays(1));
    dialog.ShowModal();
    return dialog.mCancelled ? QDate() : dialog.calDate->Date();
}

dlgQuotePostponed::dlgQuotePostponed() : Form("dlgQuotePostponed", "Quote postponed")
{
    SetContents(Column{Label1, calDate, Row{Stretch, cmdOK, cmdCancel}});
    SetPreferredSize(300, 0);
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    cmdCancel->CausesValidation = false;
    OnClick(cmdOK, [this] {
        mCancelled = false;
        Close();
    });
    OnClick(cmdCancel, &Form::Close);
}

} // namespace duzo::quotes
