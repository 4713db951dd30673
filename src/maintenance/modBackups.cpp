#include "maintenance/modBackups.h"

#include "core/Connection.h"
#include "core/Globals.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/values/Formats.h"
#include "platform/values/Text.h"

#include <QDir>
#include <QRegularExpression>

namespace duzo::maintenance {
namespace {

/// False when the file takes no change: its disk is full, say, or it was deleted while it was open.
bool DescribeLiveDatabase(const QString& description)
{
    try {
        Describe(Connection(), description);
        return true;
    } catch (const DatabaseFailure& failure) {
        if (failure.IsDamage() || IsBusy(failure))
            throw;
        return false;
    }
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
        throw Refusal(ShownPath(target) +
                      " is your main database file, so no copy can be saved under that name.");
}

// A name that leads elsewhere ("../DATA"), or that Windows would take for a device ("CON") or a file's hidden
// stream ("a:b"), is refused on every system, so that a copy lands where the user sees it and under the name
// given.
bool IsValidFileName(const QString& name)
{
    const QString file = name.toUpper() + ".MDB";
    return !name.isEmpty() && LegalFileName(file) == file;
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

void Describe(Database& database, const QString& description)
{
    database.Execute("UPDATE infSystem SET Backup_Description = ?", description);
}

void CopyLiveDatabase(const QString& target)
{
    RequireOtherThanLiveDatabase(target);
    CloseDatabase();
    CopyDatabaseFile(gDatabasePath, target);
}

void MakeBackup(const QString& target, const QString& description)
{
    RequireOtherThanLiveDatabase(target);
    if (DescribeLiveDatabase(description))
        return CopyLiveDatabase(target);
    // A backup is never needed more than now, and the open connection can still read every row.
    WriteCompactedCopy(Connection(), target, [&](Database& copy) { Describe(copy, description); });
}

void MakeCustomBackup(const QString& target)
{
    MakeBackup(target, "Custom backup done on " + MomentNowText() + ".");
}

void MakeSafetyCopy(const QString& prefix)
{
    EnsureFolder(DatabaseArchiveFolder());
    const QString target = UnusedPath(DatabaseArchiveFolder() + '/' + prefix +
                                      FormatDateTime(Now(), "yyyy-MM-dd HHmmss") + ".MDB");
    try {
        MakeBackup(target, "Automatic backup before restoration " + MomentNowText() + ".");
    } catch (const DatabaseFailure& failure) {
        if (!failure.IsDamage())
            throw;
        // Damage is the very reason to restore, and what is left of the file is worth keeping.
        CopyLiveDatabase(target);
    }
}

} // namespace duzo::maintenance
