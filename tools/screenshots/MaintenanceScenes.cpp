#include "Screenshots.h"

#include "maintenance/modAutomaticBackups.h"
#include "maintenance/modBackups.h"
#include "maintenance/windows/dlgSelectFile.h"
#include "maintenance/windows/frmUserAccounts.h"
#include "utilities/shrinker/windows/frmShrinkMendTool.h"

namespace duzo::screenshots {
namespace {

using namespace maintenance;
using MaintenanceScenes = Scene;

TEST_F(MaintenanceScenes, Backups)
{
    const Window settings = Menu("Functions", "Backup", "Automatic backups").Tick("chkDailyBackup");
    Shoot(settings, "maintenance-automatic-backups");
    settings.Click("cmdClose");

    const Window custom = Menu("Functions", "Backup", "Create custom backup");
    Shoot(custom, "maintenance-custom-backup");
    custom.Click("cmdClose");

    Shoot(Menu("Functions", "Create new database of all transferred clients"), "maintenance-transferred");
}

TEST_F(MaintenanceScenes, Restore)
{
    MakeSafetyCopy("DATA ");
    MakeDailyBackup();
    MakeWeeklyBackupIfDue();
    MakeMonthlyBackupIfDue();

    const Window restore = Menu("Functions", "Backup", "Restore backup").Grid("lstBackups").Select(1);
    Shoot(restore, "maintenance-restore");
    Shoot(restore.Click("cmdSearchOtherFile"), "maintenance-search");
}

TEST_F(MaintenanceScenes, WindowsWithoutAMenuItem)
{
    Shoot(Do(dlgSelectFile::Show_Your_Self), "maintenance-select-file");
    Shoot(Do(frmUserAccounts::ShowYourself), "maintenance-user-accounts");
}

TEST_F(MaintenanceScenes, Shrinker)
{
    Shoot(Do([] { utilities::frmShrinkMendTool().ShowModal(); }), "maintenance-shrinker");
}

} // namespace
} // namespace duzo::screenshots
