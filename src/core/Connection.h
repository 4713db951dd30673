#pragma once

#include "core/Keys.h"
#include "platform/sql/Database.h"
#include "platform/values/ListItem.h"

namespace duzo {

inline constexpr auto kDatabaseFileName = "DATA.MDB";

/// Makes the file of a new, empty business. Throws when the file exists already.
void CreateDatabase(const QString& path);

/// Thrown when another copy of the program, or Shrinker, holds the database's lock.
class DatabaseInUse : public Refusal {
public:
    explicit DatabaseInUse(const QString& path);
    QString Path() const { return mPath; }

private:
    QString mPath;
};

/// Makes this the program's database: takes its lock, connects, and remembers it for the next start.
/// Throws a Failure worded for the user, and leaves the file untouched, when it is missing, damaged,
/// no database of ours, or open in another program (DatabaseInUse).
void OpenDatabase(const QString& path);

/// What the program does when a later start finds its database open and calls it: come to the front.
void AnswerLaterStarts(std::function<void()> answer);
/// From now until the database is released, a later start is not answered: the program is on its way out,
/// and the later start is to wait for it rather than call forward a copy that is ending.
void StopAnsweringLaterStarts();
/// After an exit that was not completed: the program stays open, and a later start is to find it again.
void AnswerLaterStartsAgain();

/// The file that OpenDatabase last opened, also in an earlier run; empty before the first.
QString LastAccessedDatabase();

/// Closes the connection, so that the file can be copied or replaced. The lock is kept.
void CloseDatabase();
/// Connects to gDatabasePath again, unless the connection is open.
void ConnectToDatabase();
/// Closes the connection and gives the lock up.
void ReleaseDatabase();
/// Whether the program holds the lock of gDatabasePath: it has opened it, and not released it since.
bool HoldsDatabase();

/// The one connection, opened again when it was closed.
Database& Connection();

/// Runs one statement with bound values, and throws when it is refused.
template <class... Arguments>
RecordSet ExecuteSQL(std::string_view sql, const Arguments&... arguments)
{
    return Connection().Execute(sql, arguments...);
}

/// Runs one statement as ExecuteSQL does, but hands each row to `take` as it is read and keeps none.
template <class... Arguments>
void ReadEachRow(std::string_view sql, const std::function<void(std::span<const Value> row)>& take,
                 const Arguments&... arguments)
{
    Connection().ReadEachRow(sql, take, arguments...);
}

/// One command, all of it or none; inside another, one item of it.
class Transaction : public DatabaseTransaction {
public:
    Transaction() : DatabaseTransaction(Connection()) {}
};

/// One column of a one-row table: GetFieldValue("infOptions.TermsOfTrade").
Value GetFieldValue(std::string_view tableAndColumn);

/// The rows as the choices of a list: (key, text), or the text alone.
ListItems ToListItems(const RecordSet& rows);

/// Thrown by a save whose row has meanwhile been deleted; nothing is written.
class RecordGone : public Refusal {
public:
    RecordGone() : Refusal("This record no longer exists, so nothing was saved.") {}
};

/// Throws RecordGone unless the statement changed a row.
void RequireChange(const RecordSet& result);

} // namespace duzo
