#include "maintenance/windows/modShrinker.h"

#include "core/Globals.h"
#include "maintenance/modBackups.h"
#include "maintenance/modUpload.h"
#include "maintenance/windows/clsDFInfo.h"
#include "platform/sql/DatabaseFiles.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/values/Formats.h"
#include "platform/widgets/Messages.h"

#include <QDir>

namespace duzo::maintenance {
namespace {

constexpr auto kErrorTitle = "Error Compacting Database";

struct WorkFiles {
    QString compacted;
    QString backup;
};

WorkFiles WorkFilesIn(const QString& folder)
{
    const QString stem = QDir(folder).filePath(QFileInfo(gDatabasePath).completeBaseName().toUpper());
    return {stem + ".MDB", stem + ".BAK"};
}

void Tell(const QString& text, const QString& title)
{
    ShowMessage({.text = text, .title = title});
}

QString ErrorHeading(const Failure& failure)
{
    return "ERR: " + QString::number(failure.Number()) + '\n' + failure.Description() + "\n\n";
}

/// A new folder of its own, so that the work files can overwrite nothing.
std::optional<QString> PickWorkArea()
{
    for (;;) {
        const QString picked = clsDFInfo::BrowseForFolder("Pick a temporary work area");
        const QDir parent(picked.isEmpty() ? QDir::tempPath() : picked);
        const QString name = clsDFInfo::Create_Temp_Name(8);
        if (parent.mkdir(name) && !clsDFInfo::IsThisRestricted(parent.filePath(name)))
            return parent.filePath(name);
        if (ShowMessage({"This path is a restricted area.\nDo you want to select another work area?   ",
                         Icon::Question, Buttons::OkCancel, "Restricted Area"}) != Answer::Ok)
            return std::nullopt;
    }
}

bool WantsAnotherDrive(const QString& workArea, qint64 needed)
{
    return ShowMessage({"There is not enough free space on drive " + ShownPath(VolumeRootOf(workArea)) +
                            ".    \n\nNeed at least " + UserLocale().toString(needed) +
                            " bytes of free \nspace to compact this database.\n    \n"
                            "If you elect to free up more space, then this    \n"
                            "application will terminate while you perform    \nthis action.    \n    \n"
                            "If you want to select another drive,    \nclick RETRY.    \n    ",
                        Icon::Question, Buttons::RetryCancel, "Need More Free Space"}) == Answer::Retry;
}

/// A folder with room for both work files.
std::optional<QString> FindWorkArea()
{
    const qint64 needed = 2 * QFileInfo(gDatabasePath).size();
    std::optional<QString> workArea = ProgramArchiveFolder();
    while (workArea) {
        // When the room cannot be told, the copy itself will show whether there is enough.
        const auto space = clsDFInfo::Get_Disk_Space(*workArea);
        if (!space || space->free >= needed)
            break;
        workArea = WantsAnotherDrive(*workArea, needed) ? PickWorkArea() : std::nullopt;
    }
    return workArea;
}

bool CheckExclusiveAccess()
{
    if (HasExclusiveAccess())
        return true;
    Tell("Database is currently being accessed by another application.", "Cannot continue");
    return false;
}

bool MakeWorkArea(const QString& folder)
{
    try {
        EnsureFolder(folder);
        return true;
    } catch (const Failure& failure) {
        Alert(ErrorHeading(failure) + "The archive folder could not be created due to a permission error:  " +
                  ShownPath(folder) + "\n\nContact Norquill  support personnel.",
              kErrorTitle);
        return false;
    }
}

bool KillTempFiles(const WorkFiles& files)
{
    try {
        RemoveFile(files.backup);
        return true;
    } catch (const Failure&) {
        Tell("An error occurred while attempting to remove some temporary databases.  These are their "
             "names:\n\n\t" +
                 ShownPath(files.compacted) + "\n\t" + ShownPath(files.backup),
             "I/O Error");
        return false;
    }
}

bool MakeBackupCopy(const WorkFiles& files)
{
    try {
        CopyLiveDatabase(files.backup);
    } catch (const Failure& failure) {
        if (clsDFInfo::IsThisRestricted(QFileInfo(files.backup).path()))
            Alert(ErrorHeading(failure) +
                      "The database could not be saved in the archive folder due to a permission error:  " +
                      ShownPath(gDatabasePath) + "\n\nContact Norquill support personnel.",
                  kErrorTitle);
        else
            Tell("Failed to make a backup copy of the database.\nTry again.", "Bad Database Backup");
        return false;
    }
    Tell("A backup of your database has been created at: " + ShownPath(files.backup), kProgramTitle);
    return true;
}

enum class Outcome { Compacted, TryAgain, GivenUp };

Outcome CompactBackupCopy(const WorkFiles& files)
{
    try {
        CompactDatabaseFile(files.backup, files.compacted);
        return Outcome::Compacted;
    } catch (const Failure& failure) {
        if (failure.Number() == DatabaseFailure::kDamaged)
            throw;
        const QString question = ErrorHeading(failure) + "==> " + ShownPath(gDatabasePath) +
                                 "\n\nDo you want to try this process again?  ";
        return Confirm(question, kErrorTitle) ? Outcome::TryAgain : Outcome::GivenUp;
    }
}

std::optional<QString> CompactWithRetries()
{
    for (;;) {
        const auto workArea = FindWorkArea();
        if (!workArea || !CheckExclusiveAccess() || !MakeWorkArea(*workArea))
            return std::nullopt;

        const WorkFiles files = WorkFilesIn(*workArea);
        RequireOtherThanLiveDatabase(files.compacted);
        RequireOtherThanLiveDatabase(files.backup);
        RemoveFile(files.compacted);
        if (!KillTempFiles(files) || !MakeBackupCopy(files))
            return std::nullopt;

        const Outcome outcome = CompactBackupCopy(files);
        if (outcome == Outcome::GivenUp)
            return std::nullopt;
        const bool isCleared = KillTempFiles(files);
        if (outcome == Outcome::Compacted)
            return files.compacted;
        // A backup copy that stays would only be found in the way again, with the same message.
        if (!isCleared)
            return std::nullopt;
    }
}

} // namespace

std::optional<QString> CompactDatabase()
{
    try {
        auto compacted = CompactWithRetries();
        if (compacted)
            Tell("File to be uploaded to the Server: " + ShownPath(*compacted), kProgramTitle);
        return compacted;
    } catch (const Failure& failure) {
        Alert(ErrorHeading(failure) + "DB:  " + ShownPath(gDatabasePath) +
                  "\n\nContact Norquill support personnel.",
              kErrorTitle);
        return std::nullopt;
    }
}

} // namespace duzo::maintenance
