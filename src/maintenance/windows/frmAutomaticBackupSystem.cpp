#include "maintenance/windows/frmAutomaticBackupSystem.h"

namespace duzo::maintenance {

void frmAutomaticBackupSystem::ShowYourself()
{
    frmAutomaticBackupSystem form;
    form.folder->Choose(ExitBackupFolder());
    // A folder that is out of reach just now is still where the copy would go.
    form.folder->ShowPath(ExitBackupFolder());
    SwitchBackup(AutomaticBackup::Custom, form.chkCustomBackup->IsTicked());
    form.ShowModal();
}

frmAutomaticBackupSystem::frmAutomaticBackupSystem()
    : Form("frmAutomaticBackupSystem", "Automatic backups settings")
{
    SetContents(Column{
        Group{"Automatic backups",
              Column{chkCustomBackup, chkDailyBackup, chkWeeklyBackup, chkMonthlyBackup}},
        Grow(folder),
        Row{Stretch, cmdClose},
    });
    SetPreferredSize(520, 580);
    SetCancelButton(cmdClose);
    OnClick(cmdClose, &Form::Close);
}

CheckBox* frmAutomaticBackupSystem::NewSwitch(AutomaticBackup backup, const QString& name,
                                              const QString& caption)
{
    auto* box = new CheckBox(this, name, caption, IsSwitchedOn(backup));
    OnClick(box, [backup, box] { SwitchBackup(backup, box->IsTicked()); });
    return box;
}

} // namespace duzo::maintenance
