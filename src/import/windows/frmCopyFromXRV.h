#pragma once

#include "import/Download.h"
#include "platform/widgets/Widgets.h"

namespace duzo::importing {

/// Replaces the business's details, services and clients with those that the franchise server holds.
class frmCopyFromXRV : public Form {
public:
    static void ShowYourself();
    frmCopyFromXRV();

private:
    void cmdGenerate_Click();
    void GetXRV5Data();

    TextBox* txtFSE_ID = new TextBox(this, "txtFSE_ID");
    TextBox* txtPassword = new TextBox(this, "txtPassword", {.password = true});
    CheckBox* chkDownloadFSEDetails =
        new CheckBox(this, "chkDownloadFSEDetails", "Download your personal details", true);
    CheckBox* chkDownloadServices = new CheckBox(this, "chkDownloadServices", "Download Services...", true);
    CheckBox* chkDownloadClients = new CheckBox(this, "chkDownloadClients", "Download clients...", true);
    Button* cmdGenerate = new Button(this, "cmdGenerate", "&Start download...");
    Button* cmdClose = new Button(this, "cmdClose", "&Close");

    Download mDownload;
};

} // namespace duzo::importing
