#include "BareSQLite.h"

#include "core/Globals.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace duzo::bench {

BareStatement::BareStatement(std::string sql, const RecordSet& rows) : mSql(std::move(sql))
{
    for (const Record& row : rows) {
        std::vector<Cell>& cells = mRows.emplace_back();
        for (int column = 0; column < std::ssize(rows.Columns()); ++column)
            cells.push_back(CellOf(row[column]));
    }
}

BareStatement BareStatement::Insert(const std::string& table, const RecordSet& rows)
{
    std::string marks = "?";
    for (std::size_t column = 1; column < rows.Columns().size(); ++column)
        marks += ", ?";
    return {"INSERT INTO " + table + " VALUES (" + marks + ")", rows};
}

BareStatement::Cell BareStatement::CellOf(const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value.Raw()))
        return text->toStdString();
    return value.IsNull() ? Cell() : Cell(value.Integer());
}

void BareStatement::RunOn(sqlite3* database) const
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, mSql.c_str(), -1, &statement, nullptr);
    for (const std::vector<Cell>& cells : mRows) {
        int index = 0;
        for (const Cell& cell : cells) {
            ++index;
            if (const auto* number = std::get_if<std::int64_t>(&cell))
                sqlite3_bind_int64(statement, index, *number);
            else if (const auto* text = std::get_if<std::string>(&cell))
                sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_null(statement, index);
        }
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

void RunBare(const std::vector<BareStatement>& statements)
{
    sqlite3* database = nullptr;
    sqlite3_open(qPrintable(gDatabasePath), &database);
    sqlite3_exec(database, "PRAGMA cache_size = -16000; BEGIN", nullptr, nullptr, nullptr);
    for (const BareStatement& statement : statements)
        statement.RunOn(database);
    sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

} // namespace duzo::bench
