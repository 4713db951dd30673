#include "clients/windows/dlgFromDate.h"

#include "core/windows/Navigator.h"
#include "platform/system/Clock.h"

namespace duzo::clients {

dlgFromDate::dlgFromDate() : OkCancelDialog("dlgFromDate", "Select date")
{
    SetContents(Column{Row{lblDate, dtpFrom}, Row{Stretch, cmdOK, cmdCancel}});
    SetPreferredSize(280, 0);
}

std::optional<QDate> dlgFromDate::Ask(const QString& label, QDate proposal)
{
    dlgFromDate dialog;
    dialog.lblDate->setText(label);
    dialog.dtpFrom->SetDate(proposal);
    return dialog.ShowUntilAnswered() ? std::optional(dialog.dtpFrom->Date()) : std::nullopt;
}

std::optional<QDate> dlgFromDate::GetGenerationDate()
{
    return Ask("Generation date", Today());
}

void dlgFromDate::ShowOverdueDuzo()
{
    constexpr int kWeek = 7;
    if (const auto from = Ask("Date from", Today().addDays(-kWeek)))
        Navigate().PrintOverdueDuzo({*from, Today()});
}

} // namespace duzo::clients
