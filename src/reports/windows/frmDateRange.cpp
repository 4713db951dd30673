#include "reports/windows/frmDateRange.h"

namespace duzo::reports {

std::optional<DateRange> frmDateRange::ShowDateRange(const QString& caption, DateRange proposal)
{
    frmDateRange form;
    form.setWindowTitle(caption);
    form.lblCaption->setText(caption);
    form.dtFrom->SetDate(proposal.from);
    form.dtTo->SetDate(proposal.to);
    form.ShowModal();
    return form.mChosen;
}

frmDateRange::frmDateRange() : Form("frmDateRange", "Date Range")
{
    SetContents(Column{
        lblCaption,
        Row{"&From", dtFrom, "&To", dtTo},
        Row{Stretch, cmdOK, cmdCancel},
    });
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    cmdCancel->CausesValidation = false;

    OnClick(cmdOK, &frmDateRange::cmdOK_Click);
    OnClick(cmdCancel, &Form::Close);
}

void frmDateRange::cmdOK_Click()
{
    if (dtFrom->Date() > dtTo->Date())
        return Refuse("From date is later than To date.", dtFrom);
    mChosen = {dtFrom->Date(), dtTo->Date()};
    Close();
}

} // namespace duzo::reports
