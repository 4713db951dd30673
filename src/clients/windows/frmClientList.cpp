#include "clients/windows/frmClientList.h"

#include "clients/modClientLists.h"
#include "clients/windows/frmClients.h"
#include "core/Statuses.h"
#include "platform/paper/windows/PrintGrid.h"

namespace duzo::clients {
namespace {

enum { colStatus, colDisplayName };

constexpr auto kAll = "All";

GridRow RowOf(const ListedClient& client)
{
    const PersonalDetails& details = client.details;
    return {.key = client.id,
            .cells = {details.status, details.displayName, details.surname, details.firstName,
                      details.streetNumber, details.street, details.suburb, details.postCode,
                      QString(details.phone1 + "; " + details.phone2), details.fax, details.email}};
}

} // namespace

frmClientList::frmClientList() : Form("frmClientList", "Clients")
{
    grdClients->SetColumns({{"Status"},
                            {"Display/Billing Name"},
                            {"Surname"},
                            {"Firstname"},
                            {"Street no."},
                            {"Street"},
                            {"Suburb"},
                            {"Postcode"},
                            {"Phone"},
                            {"Fax"},
                            {"Email"}});
    LoadComboItems(cboStatus, QStringList{kAll} + StatusChoices());
    SetContents(Column{
        Row{"Select client status to list", cboStatus},
        Hint(
            "Tips: Click on the column header to sort to a particular field. Click on one column and type in "
            "the letters to search. Double-click to select..."),
        grdClients,
        Row{Stretch, lblCount},
        Row{cmdView, cmdDelete, cmdPrintGrid, Stretch, cmdClose},
    });
    FillMDIClient();
    SetDefaultButton(cmdView);
    OnClick(cboStatus, &frmClientList::LoadClientsIntoGrid);
    On(grdClients->DblClick, &frmClientList::cmdView_Click);
    OnClick(cmdView, &frmClientList::cmdView_Click);
    OnClick(cmdDelete, &frmClientList::cmdDelete_Click);
    OnClick(cmdPrintGrid, [this] { PrintGrid(*grdClients, "Client list"); });
    OnClick(cmdClose, &Form::Close);
}

void frmClientList::ShowYourself()
{
    auto& list = Instance<frmClientList>();
    if (!list.IsOpen())
        list.cboStatus->SelectText(ClientStatus::Active);
    list.ShowOrBringToFront();
}

void frmClientList::LoadClientsIntoGrid()
{
    grdClients->Fill(ListClients(cboStatus->Text() == kAll ? QString() : cboStatus->Text()), RowOf);
    lblCount->setText("List count = " + QString::number(grdClients->RowCount()));
}

void frmClientList::cmdView_Click()
{
    const auto client = grdClients->CurrentKey<ClientID>();
    if (!client)
        return Refuse("Please select a client to view/edit.");
    frmClients::Open(*client);
}

void frmClientList::cmdDelete_Click()
{
    const auto row = grdClients->CurrentRow();
    if (!row)
        return Refuse("Please select a record to delete.");
    if (!Confirm("Are you really sure you want to delete " +
                 grdClients->Text(*row, colDisplayName).toUpper() +
                 "?\n\n There will be absolutely no record of this client afterwards and may affect your "
                 "GST/Profit and Loss report!"))
        return;
    DeleteClient(grdClients->KeyAt<ClientID>(*row));
    grdClients->RemoveRow(*row);
}

} // namespace duzo::clients
