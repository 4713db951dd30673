#pragma once

#include "platform/values/Failure.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace duzo {

/// No reader of Jet files is installed on this computer. The description names the remedy.
class NoJetReader : public Refusal {
public:
    using Refusal::Refusal;
};

/// A Jet database, read and never written: on Linux through the mdbtools programs, each in a process of its
/// own; on Windows through ODBC's Access driver, in this process where a 64-bit driver is installed and else
/// through a 32-bit reader program of ours beside this one. Either can meet a damaged file that reads as if
/// all were well with rows missing, so every table is counted as well as read, and any doubt throws a
/// Failure.
class JetReader {
public:
    /// What a column holds, as far as its values' texts are read differently.
    enum class Kind { Text, WholeNumber, Single, Double, Currency };

    struct Column {
        QString name;
        Kind kind = Kind::Text;
    };

    struct Table {
        QString name;
        std::vector<Column> columns;
    };

    /// Reads the list of tables and their columns. Throws NoJetReader when no driver is there, and a Failure
    /// when the file cannot be read. A reader program that says nothing for 10 s, and 1 s more for each
    /// megabyte of the file, is given up; one that goes on giving rows is not, and neither is one whose rows
    /// wait for the one who takes them, until it gives more rows than the table's count. A driver in this
    /// process has that time for each statement, as far as it keeps time at all.
    explicit JetReader(const QString& path);
    JetReader(const QString& path, std::chrono::milliseconds silence);
    ~JetReader();
    JetReader(const JetReader&) = delete;
    JetReader& operator=(const JetReader&) = delete;

    const std::vector<Table>& Tables() const { return mTables; }

    /// Gives each row of a table as the texts of its values, in the order of its columns: an empty text for
    /// Null, a moment as "2004-03-05 15:07:00", bytes in hexadecimal and numbers as plain digits with a
    /// point. Throws when the rows read are not all that the table holds.
    void ReadRows(const QString& table, const std::function<void(const QStringList& fields)>& take) const;

    /// Reads and counts a table without giving its rows; it takes any name, also one that begins with a dash.
    /// `keepAlive` is called as the rows go by.
    void CheckRows(const QString& table, const std::function<void()>& keepAlive) const;

private:
    struct Driver; ///< each system's own road to the file
    std::unique_ptr<Driver> mDriver;
    std::vector<Table> mTables;
};

} // namespace duzo
