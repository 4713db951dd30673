#include "maintenance/windows/clsDFInfo.h"
#include "platform/values/Formats.h"
#include "platform/values/Text.h"
#include "platform/widgets/Messages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace duzo::maintenance {
namespace {

constexpr int kMostFiles = 32768;
constexpr int kFirstKnownYear = 1980;

QString FormatFileTime(const QDateTime& time)
{
    const QDateTime universal = time.toUTC();
    if (!universal.isValid() || universal.date().year() < kFirstKnownYear)
        return "<Unknown>";
    return FormatDate(universal.date()) + ' ' + universal.time().toString("h:mm ap");
}

clsDFInfo::FoundFile Describe(const QFileInfo& file, const QString& folderOnDrive)
{
    const int attributes =
        (file.isWritable() ? 0 : clsDFInfo::ReadOnly) | (file.isHidden() ? clsDFInfo::Hidden : 0);
    return {.FileName = file.fileName().toLower(),
            .FolderPath = folderOnDrive,
            .FileSize = file.size(),
            .Attributes = clsDFInfo::Attribute_String(attributes),
            .Created = FormatFileTime(file.birthTime()),
            .LastAccessed = FormatFileTime(file.lastRead()),
            .LastWritten = FormatFileTime(file.lastModified())};
}

bool ConfirmSearchingTheRoot()
{
    return ShowMessage(
               {"Need fully qualified path else the root of drive / will become the starting point.  Do "
                "you want to continue?",
                Icon::Critical, Buttons::YesNo, "Path Missing", Answer::No}) == Answer::Yes;
}

} // namespace

void clsDFInfo::Do_Pattern_Search(const QString& folder, const QString& pattern)
{
    mFoundFiles.clear();
    mFoundFolders.clear();
    if (Trim(folder).isEmpty() && !ConfirmSearchingTheRoot())
        return;

    const QString wildcards =
        pattern.contains(u'*') || pattern.contains(u'?') ? pattern : '*' + pattern + '*';
    if (!PatternSearchFiles(Add_Trailing_Slash(folder), wildcards))
        return;
    const QStringList firstLevel = mFoundFolders;
    for (const QString& subfolder : firstLevel) {
        if (!PatternSearchFiles(subfolder, wildcards))
            return;
    }
}

bool clsDFInfo::PatternSearchFiles(const QString& folder, const QString& pattern)
{
    const QDir directory(folder);
    const QString folderOnDrive = QDir(VolumeRootOf(folder)).relativeFilePath(directory.absolutePath());
    for (const QFileInfo& file : directory.entryInfoList({pattern}, QDir::Files | QDir::Hidden)) {
        if (std::ssize(mFoundFiles) == kMostFiles) {
            ShowMessage(
                {"File count has exceeded " + UserLocale().toString(kMostFiles) + "\nCannot continue.",
                 Icon::Exclamation, Buttons::Ok, "Too many files"});
            return false;
        }
        mFoundFiles.push_back(Describe(file, folderOnDrive));
    }
    for (const QString& name : directory.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        mFoundFolders << directory.filePath(name);
    return true;
}

} // namespace duzo::maintenance
