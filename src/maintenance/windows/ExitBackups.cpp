#include "maintenance/windows/ExitBackups.h"

#include "core/Connection.h"
#include "core/windows/ErrorReport.h"
#include "maintenance/modAutomaticBackups.h"
#include "maintenance/modBackups.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/Volumes.h"
#include "platform/widgets/BusyPointer.h"
#include "platform/widgets/Messages.h"

namespace duzo::maintenance {
namespace {

void OfferCustomBackup()
{
    const QString folder = ExitBackupFolder();
    if (!Confirm("Do you want to back-up your database to " + ShownPath(folder) + "?"))
        return;
    if (!IsFloppyDriveRoot(folder) && !QFileInfo(folder).isDir())
        return Alert("The path/folder (" + ShownPath(folder) +
                     ") for backup doesn't exist. Please reload Kestro's Duzo and update the setting for "
                     "Automatic backups.");
    const QString target = ExitBackupFile();
    if (IsLiveDatabase(target))
        return Alert("Cannot create backup as the source and destination folder is the same.\n\n"
                     "Please check again the setting in the Automatic Backup screen.");
    MakeCustomBackup(target);
}

} // namespace

void FinishUp()
{
    bool saidBusy = false;
    const auto attempt = [&saidBusy](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            if (!IsBusy(failure))
                ShowError("MainMenuMDI", ErrorText(failure), "FinishUp", {});
            else if (!std::exchange(saidBusy, true))
                Alert("Sorry, I couldn't back up the database file because it seems to be open by another "
                      "program.");
        }
    };
    const auto attemptIfOn = [&attempt](AutomaticBackup backup, void (*make)()) {
        attempt([=] {
            if (IsSwitchedOn(backup))
                make();
        });
    };

    const BusyPointer busy;
    attempt([] { EnsureFolder(ProgramArchiveFolder()); });
    attemptIfOn(AutomaticBackup::Custom, OfferCustomBackup);
    attemptIfOn(AutomaticBackup::Daily, MakeDailyBackup);
    attemptIfOn(AutomaticBackup::Weekly, MakeWeeklyBackupIfDue);
    attemptIfOn(AutomaticBackup::Monthly, MakeMonthlyBackupIfDue);
    attempt(CloseDatabase);
}

} // namespace duzo::maintenance
