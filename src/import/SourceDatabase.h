#pragma once

#include "platform/sql/Database.h"

#include <QStringList>

#include <functional>

namespace duzo::importing {

/// All rows of one table of a source, as foreign values.
struct SourceTable {
    QString name;
    RecordSet rows;

    bool HasColumn(const QString& column) const;
    /// Enough of a row for its owner to find it again.
    QString Describe(const Record& row) const;
};

/// The file that an import reads, and never writes. A Jet file is first copied into a temporary SQLite
/// database; an SQLite file is used as it is.
class SourceDatabase {
public:
    /// Only the `wanted` tables can be read afterwards. `keepAlive` is called often meanwhile.
    /// Throws a Refusal when the file is damaged, incomplete or no database.
    SourceDatabase(const QString& path, const QStringList& wanted, const std::function<void()>& keepAlive);

    /// All that the file has, wanted or not.
    const QStringList& TableNames() const { return mTableNames; }
    bool HasTable(const QString& name) const { return mTableNames.contains(name, Qt::CaseInsensitive); }
    /// Throws a Refusal, saying that the file is not `whatItShouldBe`, unless it has all of these.
    void RequireTables(const QStringList& names, const QString& whatItShouldBe) const;

    /// In the file's own order, unless a column to sort by is named.
    SourceTable Read(const QString& table, const QString& orderBy = {}) const;
    RecordSet Execute(std::string_view sql) const { return mDatabase->Execute(sql); }

private:
    void OpenJet(const QStringList& wanted, const std::function<void()>& keepAlive);
    void OpenSQLite();

    QString mPath;
    std::unique_ptr<Database> mDatabase;
    QStringList mTableNames;
};

} // namespace duzo::importing
