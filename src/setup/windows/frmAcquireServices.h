#pragma once

#include "platform/widgets/Widgets.h"
#include "setup/modServices.h"

namespace duzo::setup {

/// Replaces the services with those of one division on the franchise server.
class frmAcquireServices : public Form {
public:
    /// Fetches the catalogue first; when that fails it says why, and the window does not open.
    static void ShowYourself();

private:
    explicit frmAcquireServices(std::vector<DownloadedService> catalogue);

    void cmdLoadServicesToList_Click();
    void cmdDownload_Click();
    bool RequireDivision();
    std::vector<DownloadedService> ServicesOfDivision() const;

    ComboBox* cboDivisions = new ComboBox(this, "cboDivisions");
    Button* cmdLoadServicesToList = new Button(this, "cmdLoadServicesToList", "Load services to list");
    Grid* grdServices = new Grid(
        this, "grdServices",
        {{.heading = "Service", .width = 3615, .stretch = true}, {.heading = "Service code", .width = 1700}});
    Button* cmdDownload = new Button(this, "cmdDownload",
                                     "Download and replace current services with the services on the list");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");

    std::vector<DownloadedService> mCatalogue;
};

} // namespace duzo::setup
