#include "maintenance/windows/frmCreateCustomBackup.h"

#include "maintenance/modBackups.h"
#include "platform/system/Clock.h"
#include "platform/system/Paths.h"
#include "platform/system/Volumes.h"
#include "platform/values/Formats.h"

#include <QDir>
#include <QFileInfo>

namespace duzo::maintenance {

void frmCreateCustomBackup::ShowYourself()
{
    frmCreateCustomBackup form;
    form.txtFilename->SetText("KJBackup " + FormatDate(Today(), "dddd dd-MM-yyyy"));
    form.folder->Choose(DatabaseArchiveFolder());
    form.ShowModal();
}

frmCreateCustomBackup::frmCreateCustomBackup() : Form("frmCreateCustomBackup", "Custom backup")
{
    SetContents(Column{
        Group{"Name of the backup file", Fields{{"Name of the backup", txtFilename}}},
        Grow(folder),
        Row{Stretch, cmdCreateBackup, cmdClose},
    });
    SetPreferredSize(520, 520);
    SetDefaultButton(cmdCreateBackup);
    SetCancelButton(cmdClose);
    OnClick(cmdCreateBackup, &frmCreateCustomBackup::cmdCreateBackup_Click);
    OnClick(cmdClose, &Form::Close);
}

void frmCreateCustomBackup::cmdCreateBackup_Click()
{
    if (!IsValidFileName(txtFilename->Text()))
        return Refuse("Please enter a valid filename.", txtFilename);
    QDir().mkpath(DatabaseArchiveFolder());
    if (!Confirm("Do you want to back-up your database to " + ShownPath(folder->Path()) + "?"))
        return;
    if (!IsFloppyDriveRoot(folder->Path()) && !QFileInfo(folder->Path()).isDir())
        return Alert("The path/folder (" + ShownPath(folder->Path()) +
                     ") for backup doesn't exist. Please select which folder the backup will go to...");

    const BusyPointer busy;
    MakeCustomBackup(DatabaseFileIn(folder->Path(), txtFilename->Text()));
    Inform("Backup successfully created.");
}

} // namespace duzo::maintenance
