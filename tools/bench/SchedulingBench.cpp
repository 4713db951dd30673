#include "Bench.h"

#include "scheduling/modCrunchers.h"

#include <sqlite3.h>

namespace duzo::bench {
namespace {

using scheduling::AdvanceScheduleGlobally;
using scheduling::Generation;
using SchedulingBench = BookTest;

/// Rows that are inserted by SQLite's own calls, with nothing left to work out or convert.
class BareInsert {
public:
    BareInsert(const std::string& table, const RecordSet& rows)
    {
        mSql = "INSERT INTO " + table + " VALUES (?";
        for (std::size_t column = 1; column < rows.Columns().size(); ++column)
            mSql += ", ?";
        mSql += ")";
        for (const Record& row : rows) {
            std::vector<Cell>& cells = mRows.emplace_back();
            for (int column = 0; column < std::ssize(rows.Columns()); ++column)
                cells.push_back(CellOf(row[column]));
        }
    }

    void RunOn(sqlite3* database) const
    {
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(database, mSql.c_str(), -1, &insert, nullptr);
        for (const std::vector<Cell>& cells : mRows) {
            int index = 0;
            for (const Cell& cell : cells)
                Bind(insert, ++index, cell);
            EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }

private:
    using Cell = std::variant<std::monostate, std::int64_t, std::string>;

    static Cell CellOf(const Value& value)
    {
        if (const auto* text = std::get_if<QString>(&value.Raw()))
            return text->toStdString();
        return value.IsNull() ? Cell() : Cell(value.Integer());
    }

    static void Bind(sqlite3_stmt* statement, int index, const Cell& cell)
    {
        if (const auto* number = std::get_if<std::int64_t>(&cell))
            sqlite3_bind_int64(statement, index, *number);
        else if (const auto* text = std::get_if<std::string>(&cell))
            sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        else
            sqlite3_bind_null(statement, index);
    }

    std::string mSql;
    std::vector<std::vector<Cell>> mRows;
};

/// How long bare SQLite takes to put the diary rows above a key, and their lines, into the same book.
Duration BareInsertTime(const Value& lastOldRow)
{
    const BareInsert rows("Diary", ExecuteSQL("SELECT * FROM Diary WHERE Diary_ID > ?", lastOldRow));
    const BareInsert lines("Diary_Services",
                           ExecuteSQL("SELECT * FROM Diary_Services WHERE Diary_ID > ?", lastOldRow));
    const auto remove = [&] {
        ExecuteSQL("DELETE FROM Diary WHERE Diary_ID > ?", lastOldRow);
        ExecuteSQL("DELETE FROM Diary_Services WHERE Diary_ID > ?", lastOldRow);
    };
    return Median(remove, [&] {
        sqlite3* database = nullptr;
        sqlite3_open(qPrintable(gDatabasePath), &database);
        sqlite3_exec(database, "PRAGMA cache_size = -16000; BEGIN", nullptr, nullptr, nullptr);
        rows.RunOn(database);
        lines.RunOn(database);
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    });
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
    ReportRatio("scheduling: the daily advance, ten years of history against one", DailyAdvanceTime(10),
                DailyAdvanceTime(1), 1.5);
}

} // namespace
} // namespace duzo::bench
