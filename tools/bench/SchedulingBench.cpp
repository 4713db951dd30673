#include "BareSQLite.h"
#include "Bench.h"

#include "scheduling/modCrunchers.h"

namespace duzo::bench {
namespace {

using scheduling::AdvanceScheduleGlobally;
using scheduling::Generation;
using SchedulingBench = BookTest;

/// How long bare SQLite takes to put the diary rows above a key, and their lines, into the same book.
Duration BareInsertTime(const Value& lastOldRow)
{
    std::vector<BareStatement> inserts;
    for (const std::string table : {"Diary", "Diary_Services"})
        inserts.push_back(BareStatement::Insert(
            table, ExecuteSQL("SELECT * FROM " + table + " WHERE Diary_ID > ?", lastOldRow)));
    const auto remove = [&] {
        ExecuteSQL("DELETE FROM Diary WHERE Diary_ID > ?", lastOldRow);
        ExecuteSQL("DELETE FROM Diary_Services WHERE Diary_ID > ?", lastOldRow);
    };
    return Median(remove, [&] { RunBare(inserts); });
}

TEST_F(SchedulingBench, RebuildingAYear)
{
    OpenLargeBook();
    gDaysToAdvanceSchedule = 365;
    const auto rebuild = [] { AdvanceScheduleGlobally(Generation::Rebuild); };
    const Duration time = Median(rebuild);

    const Value lastOldRow = Stored("SELECT MAX(Diary_ID) FROM Diary");
    rebuild();
    const auto jobs = Stored("SELECT COUNT(*) FROM Diary WHERE Diary_ID > ?", lastOldRow).Integer();
    ReportRatio(QString("scheduling: rebuilding %L1 jobs, against bare inserts").arg(jobs), time,
                BareInsertTime(lastOldRow), 5);
}

/// Each run is the next day's start, on a connection that has read nothing yet.
Duration DailyAdvanceTime(int years)
{
    const DateTime firstDay = Now();
    OpenLargeBook(years);
    const auto nextMorning = [] {
        SetClock({Today().addDays(1)});
        CloseDatabase();
        ConnectToDatabase();
    };
    const Duration time = Median(
        nextMorning, [] { AdvanceScheduleGlobally(Generation::AddMissing); }, 15);
    SetClock(firstDay);
    return time;
}

TEST_F(SchedulingBench, TheDailyAdvance)
{
    ReportRatio("scheduling: the daily advance, ten years of history against one",
                InTurns([] { return DailyAdvanceTime(10); }, [] { return DailyAdvanceTime(1); }), 1.5);
}

} // namespace
} // namespace duzo::bench
