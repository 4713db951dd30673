#pragma once

#include "core/Connection.h"
#include "import/ForeignValues.h"

#include <QStringList>

#include <functional>

// Storing rows of foreign values in our own tables.

namespace duzo::importing {

/// A column and what goes into it: a foreign value, or one of the program's own types.
struct Field {
    template <class T>
    Field(std::string_view column, const T& value) : column(column), value(SQLValue(value))
    {}
    Field(std::string_view column, Money amount) : column(column), value(amount.PlainText()) {}

    std::string_view column;
    Value value;
};
using RowFields = std::vector<Field>;

/// In any letter case; null when the schema has none of that name.
const schema::Table* FindTable(std::string_view name);
const schema::Column* FindColumn(const schema::Table& table, std::string_view name);

/// Inserts a row, each value converted to its column's type.
RecordSet StoreRow(std::string_view table, const RowFields& fields, Database& database = Connection());
/// The same for rows that are there already: those that the condition picks, with its one "?" for the key.
void UpdateRows(std::string_view table, const RowFields& fields, std::string_view condition = {},
                const Value& key = {});

/// What an import had to leave out, to be shown when its transaction has ended.
class Omissions {
public:
    /// Stores one row in a savepoint. When its values are refused, that is noted with what `describe` says of
    /// the row, and the result is false. Any other failure goes on to the caller.
    bool Attempt(const std::function<void()>& store, const std::function<QString()>& describe,
                 Database& database = Connection());
    void Note(const QString& line) { mLines.append(line); }

    const QStringList& Lines() const { return mLines; }

private:
    QStringList mLines;
};

} // namespace duzo::importing
