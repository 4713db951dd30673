#include "maintenance/windows/frmCreateDBOfTransferred.h"

#include "maintenance/modAutomaticBackups.h"
#include "maintenance/modBackups.h"
#include "maintenance/modTransferredClients.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"

#include <QDir>

namespace duzo::maintenance {

void frmCreateDBOfTransferred::ShowYourself()
{
    auto& form = Instance<frmCreateDBOfTransferred>();
    form.folder->Choose(ExitBackupFolder());
    form.ShowModal();
}

frmCreateDBOfTransferred::frmCreateDBOfTransferred()
    : Form("frmCreateDBOfTransferred", "Create database for all Transferred clients")
{
    SetContents(Column{
        Hint("Please note that this will only copy clients with status 'Transferred'..."),
        Group{"Name of the new database file", Fields{{"Name of new database", txtFilename}}},
        Grow(folder),
        Row{Stretch, cmdCreateBackup, cmdClose},
    });
    SetPreferredSize(520, 540);
    SetDefaultButton(cmdCreateBackup);
    SetCancelButton(cmdClose);
    txtFilename->SetText("DataOfTransferred");
    OnClick(cmdCreateBackup, &frmCreateDBOfTransferred::cmdCreateBackup_Click);
    OnClick(cmdClose, &Form::Hide);
}

void frmCreateDBOfTransferred::cmdCreateBackup_Click()
{
    const QString name = txtFilename->Text();
    if (!IsValidFileName(name))
        return Refuse("Please enter a valid filename.", txtFilename);
    const QString archive = QDir(folder->Path()).filePath("Archive");
    if (!Confirm("Do you want to create a new database with all the transferred clients to " +
                 ShownPath(archive) + "?"))
        return;

    const BusyPointer busy;
    EnsureFolder(archive);
    CreateDatabaseOfTransferred(DatabaseFileIn(archive, name));
    Inform(ShownPath(archive + '/' + name + ".mdb") + " has successfully been created.");
}

} // namespace duzo::maintenance
