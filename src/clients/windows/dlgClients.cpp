#include "clients/windows/dlgClients.h"

#include "core/windows/Navigator.h"

namespace duzo::clients {

dlgClients::dlgClients() : Form("dlgClients", "Report criteria")
{
    SetContents(Column{
        Row{Group{"Which clients do you want to view?",
                  Column{optAllClients, optRegular, optCasual, optQuotes}},
            Group{"Sort order", Column{optByClientStatus, optBySuburb}}},
        Row{Stretch, cmdOK, cmdCancel},
    });
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    OnClick(cmdOK, &dlgClients::cmdOK_Click);
    OnClick(cmdCancel, &Form::Hide);
    On(QueryClose, [this] {
        Hide();
        return false;
    });
}

void dlgClients::ShowClientsReport()
{
    Instance<dlgClients>().ShowOrBringToFront();
}

ClientGroup dlgClients::ChosenGroup() const
{
    if (optRegular->IsChosen())
        return ClientGroup::ActiveRegular;
    if (optCasual->IsChosen())
        return ClientGroup::ActiveCasual;
    return optQuotes->IsChosen() ? ClientGroup::PendingQuotes : ClientGroup::All;
}

void dlgClients::cmdOK_Click()
{
    if (optBySuburb->IsChosen())
        Navigate().PrintClientsListBySuburb(ChosenGroup());
    else
        Navigate().PrintClientsListByStatus(ChosenGroup());
}

} // namespace duzo::clients
