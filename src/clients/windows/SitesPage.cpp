#include "clients/windows/SitesPage.h"

#include "clients/modClientLists.h"
#include "platform/values/Text.h"

namespace duzo::clients {

SitesPage::SitesPage(frmClients& window) : ClientPage(window, "fraAttachedClients")
{
    grdAttachedClients->SetColumns({
        {.heading = "Client ID", .kind = ColumnKind::Number},
        {.heading = "Display Name", .stretch = true},
        {.heading = "Full name", .stretch = true},
    });
    SetContents(grdAttachedClients);
    On(grdAttachedClients->DblClick, [this] {
        if (const auto site = grdAttachedClients->CurrentKey<ClientID>())
            frmClients::Open(*site);
    });
}

void SitesPage::LoadSites()
{
    grdAttachedClients->Fill(ListSites(mWindow.CurrentClient()), [](const ListedClient& site) {
        const PersonalDetails& details = site.details;
        return GridRow{
            .key = site.id,
            .cells = {site.id, details.displayName, Trim(details.firstName + " " + details.surname)}};
    });
}

} // namespace duzo::clients
