#include "platform/sql/DatabaseFiles.h"

#include "platform/system/Files.h"
#include "platform/system/Paths.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace duzo {
namespace {

QString JournalOf(const QString& path)
{
    return RealPathOf(path) + "-journal";
}

/// A journal left beside a file would be played back into whatever takes that file's place.
void ClearJournalOf(const QString& path)
{
    if (!QFileInfo::exists(JournalOf(path)))
        return;
    if (QFileInfo::exists(path))
        SettleDatabaseFile(path);
    RemoveFile(JournalOf(path));
}

/// Empty for a database in memory.
QString FileOf(Database& database)
{
    return database.Execute("SELECT file FROM pragma_database_list WHERE name = 'main'").Scalar().Text();
}

} // namespace

Readers ReadersOfCopy(const QString& source, const QString& target)
{
    return ReadersOfFile(target).IsOwnerOnly() ? Readers::OwnerOnly() : ReadersOfFile(source);
}

bool IsJetFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(32).mid(4).startsWith("Standard Jet DB");
}

void RequireSoundDatabase(const QString& path)
{
    Database database(path, Database::Mode::ReadOnly);
    if (database.Execute("PRAGMA integrity_check(1)").Scalar().Text() != "ok")
        throw DatabaseFailure(ShownPath(path) + " is damaged.", DatabaseFailure::kDamaged);
}

void WriteCompactedCopy(Database& source, const QString& target, const std::function<void(Database&)>& amend)
{
    // Made with its readers before the copy is written into it, so that it is never readable by more. Put in
    // the place of the file that a link leads to, so that the link stays one.
    PendingFile pending(RealPathOf(target), ReadersOfCopy(FileOf(source), target));
    BeforeFileStep(FileStep::Write, target);
    // Bound as it stands: a path must not be tidied like a text that is stored.
    source.Execute("VACUUM INTO ?", Value(pending.TemporaryPath()));
    if (amend) {
        Database copy(pending.TemporaryPath(), Database::Mode::ReadWrite);
        amend(copy);
    }
    RequireSoundDatabase(pending.TemporaryPath());
    ClearJournalOf(target);
    pending.PutInPlace();
}

void CompactDatabaseFile(const QString& source, const QString& target)
{
    try {
        // Compacting would pass over the rows that damage has put out of reach, and hide their loss.
        RequireSoundDatabase(source);
        Database database(source, Database::Mode::ReadOnly);
        WriteCompactedCopy(database, target);
    } catch (const DatabaseFailure& failure) {
        if (!failure.IsDamage())
            throw;
        throw DatabaseFailure("The database is damaged, and compacting cannot repair it. It has not been "
                              "changed. Please use one of your backups, such as those in the Archive folder.",
                              failure.Number());
    }
}

void CopyDatabaseFile(const QString& source, const QString& target)
{
    SettleDatabaseFile(source);
    ClearJournalOf(target);
    CopyFileSafely(source, RealPathOf(target), ReadersOfCopy(source, target));
}

void SettleDatabaseFile(const QString& path)
{
    if (!QFileInfo::exists(JournalOf(path)))
        return;
    try {
        const Database opened(path, Database::Mode::ReadWrite);
    } catch (const DatabaseFailure& failure) {
        if (!failure.IsDamage())
            throw;
    }
}

bool IsBusy(const std::exception& failure)
{
    const auto* refused = dynamic_cast<const DatabaseFailure*>(&failure);
    return refused && refused->Number() == SQLITE_BUSY;
}

} // namespace duzo
