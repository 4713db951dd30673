#include "maintenance/modRestore.h"

#include "core/Connection.h"
#include "core/Globals.h"
#include "maintenance/modBackups.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/system/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace duzo::maintenance {
namespace {

/// Nothing when the file is no database of ours, or cannot be read.
std::optional<RecordSet> SystemRowsOf(const QString& path, std::string_view query)
{
    try {
        return Database(path, Database::Mode::ReadOnly).Execute(query);
    } catch (const DatabaseFailure&) {
        return std::nullopt;
    }
}

} // namespace

std::vector<Backup> ListBackups()
{
    const QDir archive(DatabaseArchiveFolder());
    if (archive.exists() && !archive.isReadable())
        throw Failure("The folder " + ShownPath(archive.path()) + " could not be read.");

    std::vector<Backup> backups;
    for (const QFileInfo& file : archive.entryInfoList({"*.mdb"}, QDir::Files, QDir::IgnoreCase)) {
        const auto rows = SystemRowsOf(file.filePath(), "SELECT Backup_Description FROM infSystem");
        if (rows && !rows->empty())
            backups.push_back({file.filePath(), rows->Scalar().Text()});
        else if (IsJetFile(file.filePath()))
            backups.push_back({file.filePath(), file.fileName() + " (in an earlier database format)"});
    }
    return backups;
}

bool IsBusinessDatabase(const QString& path)
{
    return SystemRowsOf(path, "SELECT * FROM infSystem").has_value();
}

void RequireSoundBackup(const QString& path)
{
    try {
        RequireSoundDatabase(path);
    } catch (const DatabaseFailure& failure) {
        throw Refusal(ShownPath(path) + (failure.IsDamage() ? " is damaged" : " cannot be read") +
                      ", so it was not restored. Please select another backup.");
    }
}

void RestoreBackup(const QString& path)
{
    CloseDatabase();
    CopyDatabaseFile(path, gDatabasePath);
}

} // namespace duzo::maintenance
