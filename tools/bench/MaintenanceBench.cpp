#include "Bench.h"

#include "maintenance/modAutomaticBackups.h"
#include "maintenance/modRecalculation.h"
#include "maintenance/modSortOut.h"
#include "maintenance/windows/ExitBackups.h"
#include "platform/system/Files.h"

namespace duzo::bench {
namespace {

using namespace maintenance;
using MaintenanceBench = BookTest;

TEST_F(MaintenanceBench, OneExitBackup)
{
    OpenLargeBook();
    SwitchBackup(AutomaticBackup::Daily, true);
    const auto backUp = [] {
        SetClock({Today(), Now().time.addSecs(1)});
        ConnectToDatabase();
        return TimeOf(FinishUp);
    };
    const auto copyPlainly = [this] {
        return TimeOf([this] { CopyFileSafely(gDatabasePath, Path("plain copy")); });
    };
    ReportRatio("maintenance: an exit backup, against a synced file copy", InTurns(backUp, copyPlainly, 7),
                2);
}

/// What the command takes for 100,000 diary rows of a book. Its figures are spoilt first, so that it has
/// all of them to write.
Duration TimePerJob(int years, const char* spoil, const Work& command)
{
    OpenLargeBook(years);
    ExecuteSQL(spoil);
    return 100'000 * TimeOf(command) / CountRows("Diary");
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
    // The allowance is for the larger book, which outgrows the database's cache.
    for (const auto& [name, spoil, command] : commands)
        ReportRatio(QString("maintenance: %1, per job, ten years against three").arg(name),
                    InTurns([&] { return TimePerJob(10, spoil, command); },
                            [&] { return TimePerJob(3, spoil, command); }, 3),
                    1.5);
}

} // namespace
} // namespace duzo::bench
