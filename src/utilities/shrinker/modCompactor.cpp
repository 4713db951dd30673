#include "utilities/shrinker/modCompactor.h"

#include "platform/sql/DatabaseFiles.h"
#include "platform/sql/DatabaseLock.h"
#include "platform/system/Clock.h"
#include "platform/system/DataSources.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/values/Formats.h"

#include <QDir>

namespace duzo::utilities {
namespace {

QString BackupPathOf(const QString& database)
{
    const QString moment = FormatDateTime(Now(), "dd-MMM hh.mmAP");
    return UnusedPath(QFileInfo(database).dir().filePath("DATABeforeCompact " + moment + ".mdb"));
}

QString CompactedPathOf(const QString& database)
{
    const QString usual = QFileInfo(database).dir().filePath("CompData.MDB");
    // The copy that an earlier run left may since have been opened, and worked in.
    const bool isInUse = std::ranges::any_of(
        DataSourceNames(), [&](const QString& name) { return IsSameFile(usual, DataSourceFile(name)); });
    return isInUse || IsSameFile(usual, database) ? UnusedPath(usual) : usual;
}

} // namespace

void CompactInPlace(const QString& database)
{
    const auto lock = DatabaseLock::TryAcquire(database);
    if (!lock)
        throw Failure(ShownPath(database) + " is in use. Please close Kestro's Duzo and try again.");

    const QString compacted = CompactedPathOf(database);
    RemoveFile(compacted);
    CopyDatabaseFile(database, BackupPathOf(database));
    CompactDatabaseFile(database, compacted);
    CopyDatabaseFile(compacted, database);
}

} // namespace duzo::utilities
