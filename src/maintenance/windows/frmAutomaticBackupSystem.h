#pragma once

#include "maintenance/modAutomaticBackups.h"
#include "maintenance/windows/BackupFolderBox.h"
#include "platform/widgets/Widgets.h"

namespace duzo::maintenance {

/// Which backups are made at exit, and the folder of the custom one. Every change is stored at once.
class frmAutomaticBackupSystem : public Form {
public:
    static void ShowYourself();
    frmAutomaticBackupSystem();

private:
    CheckBox* NewSwitch(AutomaticBackup backup, const QString& name, const QString& caption);

    CheckBox* chkCustomBackup = NewSwitch(AutomaticBackup::Custom, "chkCustomBackup",
                                          "When I exit, ask me if I want to back up to the folder specified");
    CheckBox* chkDailyBackup =
        NewSwitch(AutomaticBackup::Daily, "chkDailyBackup", "Keep daily backups of the last 7 days");
    CheckBox* chkWeeklyBackup =
        NewSwitch(AutomaticBackup::Weekly, "chkWeeklyBackup", "Keep weekly backups of the last 4 weeks");
    CheckBox* chkMonthlyBackup =
        NewSwitch(AutomaticBackup::Monthly, "chkMonthlyBackup", "Keep monthly backups of the last year");
    BackupFolderBox* folder =
        new BackupFolderBox(this, kBackupFolderCaption, FolderChooser::Warning::AtDatabaseFolder);
    Button* cmdClose = new Button(this, "cmdClose", "&Close");
};

} // namespace duzo::maintenance
