#include "Bench.h"

#include "maintenance/modAutomaticBackups.h"
#include "maintenance/modRecalculation.h"
#include "maintenance/modSortOut.h"
#include "maintenance/windows/ExitBackups.h"

#include <unistd.h>

namespace duzo::bench {
namespace {

using namespace maintenance;
using MaintenanceBench = BookTest;

void CopyAndSync(const QString& from, const QString& to)
{
    QFile::remove(to);
    QFile copy(to);
    ASSERT_TRUE(QFile::copy(from, to) && copy.open(QIODevice::ReadOnly));
    fsync(copy.handle());
}

TEST_F(MaintenanceBench, OneExitBackup)
{
    OpenLargeBook();
    SwitchBackup(AutomaticBackup::Daily, true);
    // In turns, so that whatever else keeps the disk busy slows both alike.
    std::vector<Duration> plainCopies;
    const auto copyPlainlyAndStartAgain = [&] {
        plainCopies.push_back(TimeOf([this] { CopyAndSync(gDatabasePath, Path("plain copy")); }));
        SetClock({Today(), Now().time.addSecs(1)});
        ConnectToDatabase();
    };
    const Duration backup = Median(copyPlainlyAndStartAgain, FinishUp, 7);
    std::ranges::sort(plainCopies);
    ReportRatio("maintenance: an exit backup, against a synced file copy", backup,
                plainCopies[plainCopies.size() / 2], 2);
}

/// What the command takes for each diary row of a book. Before each run its figures are spoilt, so that it
/// has all of them to write.
Duration TimePerJob(int years, const char* spoil, const Work& command)
{
    OpenLargeBook(years);
    return Median([spoil] { ExecuteSQL(spoil); }, command, 3) / CountRows("Diary");
}

TEST_F(MaintenanceBench, TheCommandsGrowWithTheBook)
{
    const std::tuple<const char*, const char*, Work> commands[] = {
        {"the sort-out", "UPDATE Diary SET Total_GST = 1", [] { SortOutRecords([](int, int) {}); }},
        {"the tax", "UPDATE Diary SET Total_GST = 1", RecalculateTax},
        {"the amounts owing", "UPDATE Clients SET Account_Balance = 1", RecomputeBilledClients},
        {"the budgets", "UPDATE General_Ledger_Entries SET Budget_ID = NULL", RecalculateBudgets},
        {"the revenue accounts", "UPDATE General_Ledger_Entries SET GL_Account_ID = 0",
         UpdateRevenueAccounts},
    };
    // Per 100,000 jobs. The allowance is for the larger book, which outgrows the database's cache.
    for (const auto& [name, spoil, command] : commands)
        ReportRatio(QString("maintenance: %1, per job, ten years against three").arg(name),
                    100'000 * TimePerJob(10, spoil, command), 100'000 * TimePerJob(3, spoil, command), 1.5);
}

} // namespace
} // namespace duzo::bench
