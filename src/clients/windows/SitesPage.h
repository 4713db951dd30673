#pragma once

#include "clients/windows/ClientPage.h"

namespace duzo::clients {

/// The other clients that this one pays for.
class SitesPage : public ClientPage {
public:
    explicit SitesPage(frmClients& window);

    void LoadSites();

private:
    Grid* grdAttachedClients = new Grid(this, "grdAttachedClients");
};

} // namespace duzo::clients
