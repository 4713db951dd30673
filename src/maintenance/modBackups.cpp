#include "maintenance/modBackups.h"

#include "core/Connection.h"
#include "core/Globals.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/values/Formats.h"

namespace duzo::maintenance {
namespace {

void Describe(const QString& description)
{
    ExecuteSQL("UPDATE infSystem SET Backup_Description = ?", description);
}

} // namespace

QString DatabaseArchiveFolder()
{
    return QDir(gDatabaseFolder).filePath("Archive");
}

QString ProgramArchiveFolder()
{
    return ProgramFolder() + "/Archive";
}

bool IsLiveDatabase(const QString& path)
{
    return IsSameFile(path, gDatabasePath);
}

void RequireOtherThanLiveDatabase(const QString& target)
{
    if (IsLiveDatabase(target))
        throw Refusal(target + " is your main database file, so no copy can be saved under that name.");
}

bool IsValidFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\');
}

QString DatabaseFileIn(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name.toUpper() + ".MDB");
}

QString TimeNowText()
{
    return FormatDateTime(Now(), "h:mm:ss AP");
}

QString MomentNowText()
{
    return FormatShortDate(Today()) + ' ' + TimeNowText();
}

void CopyLiveDatabase(const QString& target)
{
    RequireOtherThanLiveDatabase(target);
    CloseDatabase();
    CopyFileSafely(gDatabasePath, target);
}

void MakeBackup(const QString& target, const QString& description)
{
    Describe(description);
    CopyLiveDatabase(target);
}

void MakeCustomBackup(const QString& target)
{
    MakeBackup(target, "Custom backup done on " + MomentNowText() + ".");
}

void MakeSafetyCopy(const QString& prefix)
{
    try {
        Describe("Automatic backup before restoration " + MomentNowText() + ".");
    } catch (const DatabaseFailure& failure) {
        // Damage is the very reason to restore, and what is left of the file is worth keeping.
        if (!failure.IsDamage())
            throw;
    }
    const QString name = prefix + FormatDateTime(Now(), "yyyy-MM-dd HHmmss") + ".MDB";
    EnsureFolder(DatabaseArchiveFolder());
    CopyLiveDatabase(UnusedPath(DatabaseArchiveFolder() + '/' + name));
}

} // namespace duzo::maintenance
