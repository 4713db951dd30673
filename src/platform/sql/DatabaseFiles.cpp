#include "platform/sql/DatabaseFiles.h"

#include "platform/system/Files.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace duzo {
namespace {

void VacuumInto(const QString& source, const QString& emptyFile)
{
    // Bound as it stands: a path must not be tidied like a text that is stored.
    Database(source, Database::Mode::ReadOnly).Execute("VACUUM INTO ?", Value(emptyFile));
}

} // namespace

bool IsJetFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(32).mid(4).startsWith("Standard Jet DB");
}

void RequireSoundDatabase(const QString& path)
{
    Database database(path, Database::Mode::ReadOnly);
    if (database.Execute("PRAGMA integrity_check(1)").Scalar().Text() != "ok")
        throw DatabaseFailure(path + " is damaged.", DatabaseFailure::kDamaged);
}

void CompactDatabaseFile(const QString& source, const QString& target)
{
    try {
        // Compacting would pass over the rows that damage has put out of reach, and hide their loss.
        RequireSoundDatabase(source);
        PendingFile compacted(target);
        BeforeFileStep(FileStep::Write, target);
        VacuumInto(source, compacted.TemporaryPath());
        RequireSoundDatabase(compacted.TemporaryPath());
        compacted.PutInPlace();
    } catch (const DatabaseFailure& failure) {
        if (!failure.IsDamage())
            throw;
        throw DatabaseFailure("The database is damaged, and compacting cannot repair it. It has not been "
                              "changed. Please use one of your backups, such as those in the Archive folder.",
                              failure.Number());
    }
}

void ReplaceDatabaseFile(const QString& replacement, const QString& database)
{
    const QFileInfo file(database);
    const bool isPrivate = file.exists() && !(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    CopyFileSafely(replacement, file.exists() ? file.canonicalFilePath() : database,
                   isPrivate ? Readers::OwnerOnly : Readers::AsUsual);
}

void SettleDatabaseFile(const QString& path)
{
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
