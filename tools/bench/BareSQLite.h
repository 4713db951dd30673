#pragma once

#include "platform/sql/RecordSet.h"

struct sqlite3;

// The yardstick of work that writes: SQLite's own calls, with nothing left to work out or convert.

namespace duzo::bench {

/// A statement that is run once for each of some rows, with the row's values bound.
class BareStatement {
public:
    BareStatement(std::string sql, const RecordSet& rows);
    /// Inserts whole rows.
    static BareStatement Insert(const std::string& table, const RecordSet& rows);

    void RunOn(sqlite3* database) const;

private:
    using Cell = std::variant<std::monostate, std::int64_t, std::string>;

    static Cell CellOf(const Value& value);

    std::string mSql;
    std::vector<std::vector<Cell>> mRows;
};

/// Runs them in one transaction, on a connection of its own to the open book.
void RunBare(const std::vector<BareStatement>& statements);

} // namespace duzo::bench
