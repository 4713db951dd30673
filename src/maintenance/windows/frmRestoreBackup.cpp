#include "maintenance/windows/frmRestoreBackup.h"

#include "core/windows/ErrorReport.h"
#include "core/windows/Navigator.h"
#include "maintenance/modBackups.h"
#include "maintenance/modRestore.h"
#include "maintenance/windows/frmSearchAPath.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/values/Failure.h"

#include <QHeaderView>

namespace duzo::maintenance {
namespace {

/// Says why, when it cannot be done.
bool BackupBeforeRestore()
{
    try {
        MakeSafetyCopy("DATA ");
        return true;
    } catch (const Failure& failure) {
        Alert(ErrorText(failure));
        return false;
    }
}

} // namespace

void frmRestoreBackup::ShowYourself()
{
    frmRestoreBackup form;
    form.LoadBackups();
    form.ShowModal();
}

frmRestoreBackup::frmRestoreBackup() : Form("frmRestoreBackup", "Backup restoration")
{
    SetContents(Column{
        "Please select a backup to restore from:",
        lstBackups,
        new Label(
            this, "Label2",
            "NOTE: when you restore a backup, you will lose any new data and changes you made since the "
            "backup was made.",
            LabelStyle::Warning),
        new Label(this, "Label3",
                  "HOWEVER: your current database will be backed up automatically, and you can restore it at "
                  "any time to revert to the latest again.",
                  LabelStyle::Wrapping),
        Row{cmdSearchOtherFile, Stretch, cmdRestore, cmdCancel},
    });
    SetPreferredSize(600, 460);
    SetCancelButton(cmdCancel);
    lstBackups->horizontalHeader()->hide();

    OnClick(cmdRestore, &frmRestoreBackup::cmdRestore_Click);
    OnClick(cmdSearchOtherFile, &frmRestoreBackup::cmdSearchOtherFile_Click);
    OnClick(cmdCancel, &Form::Close);
}

void frmRestoreBackup::LoadBackups()
{
    try {
        lstBackups->Fill(ListBackups(), [](const Backup& backup) {
            return GridRow{.key = backup.path, .cells = {backup.description}};
        });
    } catch (const Failure&) {
        Alert("Error occured.");
    }
}

void frmRestoreBackup::cmdRestore_Click()
{
    const auto backup = lstBackups->CurrentKey<QString>();
    if (!backup)
        return Refuse("You must select which backup you want to restore.");
    Restore(*backup);
}

void frmRestoreBackup::cmdSearchOtherFile_Click()
{
    while (const auto file = frmSearchAPath::Ask()) {
        if (IsBusinessDatabase(*file) || IsJetFile(*file))
            return Restore(*file);
        Refuse("You did not select a database to restore.");
    }
}

void frmRestoreBackup::Restore(const QString& file)
{
    if (IsLiveDatabase(file))
        return Alert("The file you have selected is your main database file. Please select a new one.");
    const auto backup = Navigate().CarryOverIfJet(file);
    if (!backup)
        return;

    const BusyPointer busy;
    RequireSoundBackup(*backup);
    if (!BackupBeforeRestore())
        return;
    RestoreBackup(*backup);
    Inform(
        "Backup restored! NOTE: you can go back your previous database by restoring \"Automatic backup "
        "before restoration.\".\n\nKestro's Duzo also needs to be re-started after the restoration. Please "
        "click on OK to close the system.");
    Close();
    EndProgram();
}

} // namespace duzo::maintenance
