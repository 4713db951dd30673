#include "import/modCarryOver.h"

#include "core/modUpgrader.h"
#include "import/ForeignRows.h"
#include "import/SourceDatabase.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/sql/DatabaseLock.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"

#include <QScopeGuard>

namespace duzo::importing {
namespace {

using ShowProgress = std::function<void(qint64, qint64)>;

QStringList OurTableNames()
{
    QStringList names;
    for (const schema::Table& table : schema::Tables())
        names.append(QString::fromStdString(table.name));
    return names;
}

/// The columns of the old table that ours has too. The others are noted.
std::vector<std::string> KnownColumns(const SourceTable& old, const schema::Table& table,
                                      Omissions& omissions)
{
    std::vector<std::string> known;
    for (const std::string& column : old.rows.Columns()) {
        if (FindColumn(table, column))
            known.push_back(column);
        else
            omissions.Note(QString("The column %1 of %2").arg(QString::fromStdString(column), old.name));
    }
    return known;
}

void CopyTable(const SourceTable& old, const schema::Table& table, Database& target, Omissions& omissions,
               const std::function<void()>& keepAlive)
{
    const std::vector<std::string> columns = KnownColumns(old, table, omissions);
    if (columns.empty())
        return;
    target.Execute("DELETE FROM " + table.name);
    for (const Record& row : old.rows) {
        RowFields fields;
        for (const std::string& column : columns)
            fields.emplace_back(column, row[column]);
        omissions.Attempt([&] { StoreRow(table.name, fields, target); }, [&] { return old.Describe(row); },
                          target);
        keepAlive();
    }
}

/// The highest value in any link column whose name ends in that of the key.
std::int64_t HighestLinkTo(const schema::Column& key, Database& database)
{
    std::int64_t highest = 0;
    for (const schema::Table& table : schema::Tables()) {
        for (const schema::Column& column : table.columns) {
            if (column.type != schema::Type::Link || !column.name.ends_with(key.name))
                continue;
            const Value link =
                database.Execute("SELECT MAX(" + column.name + ") FROM " + table.name).Scalar();
            highest = std::max(highest, link.Integer());
        }
    }
    return highest;
}

/// A deleted client leaves its key behind in jobs and payments, which the next new client must not inherit.
void ReserveKeysLeftBehind(Database& database)
{
    for (const schema::Table& table : schema::Tables()) {
        const schema::Column& key = table.columns.front();
        if (key.type != schema::Type::PrimaryKey)
            continue;
        const RecordSet raised =
            database.Execute("UPDATE sqlite_sequence SET seq = MAX(seq, ?) WHERE name = ?",
                             HighestLinkTo(key, database), table.name.c_str());
        if (raised.Changes() == 0)
            database.Execute("INSERT INTO sqlite_sequence (seq, name) VALUES (?, ?)",
                             HighestLinkTo(key, database), table.name.c_str());
    }
}

QStringList WriteDatabase(const SourceDatabase& source, const QString& path, const ShowProgress& showProgress)
{
    Database target(path, Database::Mode::Create);
    DatabaseTransaction transaction(target);
    modUpgrader::CompleteSchema(target);

    Omissions omissions;
    qint64 done = 0;
    for (const QString& name : source.TableNames()) {
        if (const schema::Table* table = FindTable(name.toStdString()))
            CopyTable(source.Read(name), *table, target, omissions,
                      [&] { showProgress(done, source.TableNames().size()); });
        else
            omissions.Note("The table " + name);
        ++done;
    }
    ReserveKeysLeftBehind(target);
    transaction.Commit();
    return omissions.Lines();
}

/// It does not end in ".mdb", so that no list offers it as a database again.
QString FreeNameBeside(const QString& path)
{
    QString name = path + ".original";
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = path + ".original-" + QString::number(number);
    return name;
}

} // namespace

CarriedOver CarryOver(const QString& path, const ShowProgress& showProgress)
{
    // The new file is put where a link leads, so that the link stays one and leads to the new file.
    const QString real = RealPathOf(path);
    if (!QFileInfo(QFileInfo(real).path()).isWritable())
        throw Refusal(ShownPath(path) +
                      " is in a folder or on a disk that cannot be written to. Please copy it to "
                      "another folder, and choose the copy.");
    const auto lock = DatabaseLock::TryAcquire(path);
    if (!lock)
        throw Refusal(ShownPath(path) + " is in use. Please close the other program and try again.");
    const QString unfinished = real + ".tmp";
    RemoveFile(unfinished);
    const auto tidyUp = qScopeGuard([&] { QFile::remove(unfinished); });
    // The new file, and the old one that is kept, may be read by no more people than the old one could.
    const Readers readers = ReadersOfCopy(path, {});
    CarriedOver result{FreeNameBeside(path)};
    {
        // Closed before the file is replaced, which Windows refuses while the file is open.
        const SourceDatabase source(path, OurTableNames(), [&] { showProgress(0, 1); });
        source.RequireTables({"infSystem", "Clients", "Diary", "Payments"}, "a Kestro's Duzo database");
        WriteFileSafely(unfinished, {}, readers);
        result.omissions = WriteDatabase(source, unfinished, showProgress);
    }

    // Copied, not renamed: at no moment is the business without a file under its name.
    CopyFileSafely(path, result.keptAs, readers);
    ReplaceFile(unfinished, real);
    return result;
}

} // namespace duzo::importing
