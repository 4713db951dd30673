#include "import/windows/frmCopyFromXRV.h"

#include "core/windows/Refusals.h"
#include "import/windows/AfterImport.h"
#include "maintenance/modBackups.h"

namespace duzo::importing {

void frmCopyFromXRV::ShowYourself()
{
    Instance<frmCopyFromXRV>().ShowOrBringToFront();
}

frmCopyFromXRV::frmCopyFromXRV() : Form("frmCopyFromXRV", "Download data from Kestro's Online...")
{
    SetContents(Column{
        Group{"Kestro's Online Login ", Fields{{"&Username", txtFSE_ID}, {"&Password", txtPassword}}},
        Group{"Options", Column{chkDownloadFSEDetails, chkDownloadServices, chkDownloadClients}},
        new Label(
            this, "Label4",
            "Note: This module is intended to be used by a franchisee who is just starting up. This deletes "
            "the existing data in the database and then replaces it with a new set of data from Kestro's "
            "Online...",
            LabelStyle::Warning),
        Row{Stretch, cmdGenerate, cmdClose},
    });
    SetPreferredSize(460, 0);
    SetDefaultButton(cmdGenerate);
    SetCancelButton(cmdClose);
    OnClick(cmdGenerate, &frmCopyFromXRV::cmdGenerate_Click);
    OnClick(cmdClose, &Form::Close);
}

void frmCopyFromXRV::cmdGenerate_Click()
{
    if (!Confirm("Please make sure you are connected on the internet.\n\nDo you want to proceed with the "
                 "download?",
                 kProgramTitle))
        return;
    if (txtFSE_ID->Text().isEmpty())
        return RefuseUnderProgramTitle("Please enter your franchisee id.", txtFSE_ID);
    if (txtPassword->Text().isEmpty())
        return RefuseUnderProgramTitle("Please enter your password.", txtPassword);

    const BusyPointer busy;
    maintenance::MakeSafetyCopy("DATA_Before_XRV_Download_");
    GetXRV5Data();
}

void frmCopyFromXRV::GetXRV5Data()
{
    if (!mDownload.LogIn(txtFSE_ID->Text(), txtPassword->Text())) {
        ShowMessage({.text = mDownload.LastError(), .title = kProgramTitle});
        return;
    }
    if (!mDownload.GetBasicData(txtFSE_ID->Text(), txtPassword->Text()))
        return Alert("No business ID fround, please contact Kestro's IT!", kProgramTitle);

    const QStringList omissions = mDownload.Copy({.personalDetails = chkDownloadFSEDetails->IsTicked(),
                                                  .services = chkDownloadServices->IsTicked(),
                                                  .clients = chkDownloadClients->IsTicked()});
    FinishImport(objectName(), "GetXRV5Data", omissions);
    if (!omissions.isEmpty())
        return;
    Inform("Finished copying data!", kProgramTitle);
    Hide();
}

} // namespace duzo::importing
