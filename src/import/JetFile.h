#pragma once

#include "platform/sql/Database.h"

#include <QStringList>

#include <chrono>
#include <functional>

namespace duzo::importing {

/// A Jet database, read through the mdbtools programs and never written.
///
/// On a damaged file those programs can hang, or end as if all were well with rows missing. So each has a
/// time limit and must not complain, and every table is counted as well as read. Any doubt throws.
class JetFile {
public:
    explicit JetFile(const QString& path);

    QStringList TableNames() const;

    /// Makes a table of the same name and columns in `target`, and fills it with foreign values.
    /// `keepAlive` is called for every row.
    void CopyTable(const QString& name, Database& target, const std::function<void()>& keepAlive) const;
    /// Reads a table that is not wanted, all the same: rows missing from it are a sign of a damaged file.
    /// Unlike CopyTable, it takes any name, also one that begins with a dash.
    void CheckTable(const QString& name, const std::function<void()>& keepAlive) const;

private:
    struct Table {
        QString name;
        QStringList columns;
        QStringList types;
    };

    QString Run(const QString& program, QStringList options, const QString& table = {}) const;
    /// Runs one statement of mdb-sql.
    QString Query(const QString& sql, QStringList options) const;
    void ReadRows(const QString& table, const std::function<void(const QStringList& fields)>& take) const;
    void ReadCatalogue();

    QString mPath;
    std::chrono::milliseconds mTimeLimit;
    std::vector<Table> mTables;
};

} // namespace duzo::importing
