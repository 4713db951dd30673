#include "utilities/shrinker/modCompactor.h"

#include "platform/sql/DatabaseFiles.h"
#include "platform/sql/DatabaseLock.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/values/Formats.h"

namespace duzo::utilities {
namespace {

QString BackupPathOf(const QString& database)
{
    const QString moment = FormatDateTime(Now(), "dd-MMM hh.mmAP");
    return UnusedPath(QFileInfo(database).dir().filePath("DATABeforeCompact " + moment + ".mdb"));
}

QString CompactedPathOf(const QString& database)
{
    const QDir folder = QFileInfo(database).dir();
    // The copy that an earlier run left may itself be in use as the database.
    const QString usual = folder.filePath("CompData.MDB");
    return IsSameFile(usual, database) ? UnusedPath(usual) : usual;
}

} // namespace

void CompactInPlace(const QString& database)
{
    const auto lock = DatabaseLock::TryAcquire(database);
    if (!lock)
        throw Failure(database + " is in use. Please close Kestro's Duzo and try again.");
    SettleDatabaseFile(database);

    const QString compacted = CompactedPathOf(database);
    RemoveFile(compacted);
    CopyFileSafely(database, BackupPathOf(database));
    CompactDatabaseFile(database, compacted);
    ReplaceDatabaseFile(compacted, database);
}

} // namespace duzo::utilities
