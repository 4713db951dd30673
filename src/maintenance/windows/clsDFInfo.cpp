#include "maintenance/windows/clsDFInfo.h"

#include "platform/values/Text.h"
#include "platform/widgets/AskForFolder.h"

#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace duzo::maintenance {
namespace {

constexpr int kLongestTempName = 8;

bool IsBlank(const QString& text)
{
    return Trim(text).isEmpty();
}

} // namespace

QStringList clsDFInfo::Available_Drives()
{
    QStringList roots;
    for (const Volume& volume : MountedVolumes())
        roots << volume.root;
    return roots;
}

bool clsDFInfo::Drive_Exist(const QString& path)
{
    return QDir::isAbsolutePath(path) && QStorageInfo(VolumeRootOf(path)).isReady();
}

clsDFInfo::DriveType clsDFInfo::Type_Of_Drive(const QString& path)
{
    if (IsBlank(path))
        return DriveType::Unknown;
    if (!Drive_Exist(path))
        return DriveType::NoRootFolder;
    return KindOfDrive(VolumeRootOf(path));
}

std::optional<DiskSpace> clsDFInfo::Get_Disk_Space(const QString& path)
{
    return IsBlank(path) ? std::nullopt : SpaceOnVolume(Trim(path));
}

std::optional<clsDFInfo::VolumeInfo> clsDFInfo::Get_Volume_Info(const QString& path)
{
    const auto facts = Drive_Exist(path) ? FactsOfVolume(VolumeRootOf(path)) : std::nullopt;
    if (!facts)
        return std::nullopt;
    return VolumeInfo{
        IsBlank(facts->label) ? "No_Label" : facts->label, facts->fileSystem,
        QString::asprintf("%04X-%04X", facts->serialNumber >> 16, facts->serialNumber & 0xFFFF)};
}

bool clsDFInfo::File_Exists(const QString& path)
{
    return QFileInfo::exists(path);
}

bool clsDFInfo::File_Exist(const QString& pattern)
{
    const QFileInfo item(pattern);
    const auto anyEntry = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    return Drive_Exist(pattern) &&
           (item.exists() || !item.dir().entryList({item.fileName()}, anyEntry).isEmpty());
}

bool clsDFInfo::Folder_Exist(const QString& path)
{
    return QFileInfo(Trim(path)).isDir();
}

bool clsDFInfo::IsThisRestricted(const QString& folder)
{
    if (IsBlank(folder))
        return true;
    QTemporaryFile test(Add_Trailing_Slash(folder) + "_Test.$$$");
    return !test.open() || test.write("x\n") < 0 || !test.flush();
}

QString clsDFInfo::Create_A_Temp_File(const QString& folder, const QString& prefix)
{
    QString place = folder;
    if (!Folder_Exist(place)) {
        place = QDir::temp().filePath(Create_Temp_Name(kLongestTempName));
        QDir().mkdir(place);
    }
    QTemporaryFile file(Add_Trailing_Slash(place) + (IsBlank(prefix) ? Create_Temp_Name(3) : prefix) +
                        "XXXXXX.tmp");
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

bool clsDFInfo::DelTree32(const QString& folder)
{
    const QFileInfo top(Remove_Trailing_Slash(QDir::cleanPath(folder)));
    if (!top.isDir() || top.isSymLink() || Available_Drives().contains(top.canonicalFilePath()))
        return false;
    return QDir(top.filePath()).removeRecursively();
}

QString clsDFInfo::BrowseForFolder(const QString& prompt)
{
    return AskForFolder(prompt).value_or(QString());
}

QString clsDFInfo::Create_Temp_Name(int length)
{
    if (length < 1)
        return {};
    QString name;
    while (name.size() < std::min(length, kLongestTempName) - 1)
        name += QChar('A' + QRandomGenerator::global()->bounded(26));
    return name + '_';
}

QString clsDFInfo::Add_Trailing_Slash(const QString& path)
{
    return Remove_Trailing_Slash(path) + '/';
}

QString clsDFInfo::Remove_Trailing_Slash(const QString& path)
{
    const QString trimmed = Trim(path);
    return trimmed.endsWith(u'/') ? trimmed.chopped(1) : trimmed;
}

QString clsDFInfo::Remove_Nulls(const QString& text)
{
    return text.left(text.indexOf(QChar::Null));
}

QString clsDFInfo::Attribute_String(int attributes)
{
    const auto within = [attributes](int first, int last) {
        return first <= attributes && attributes <= last;
    };
    if (!within(1, 7) && !within(16, 20) && attributes != 23 && !within(32, 36) && !within(48, 55))
        return {};

    constexpr std::pair<Attribute, char> letters[] = {
        {Folder, 'D'}, {ReadOnly, 'R'}, {Hidden, 'H'}, {System, 'S'}, {Archive, 'A'}};
    QString text;
    for (const auto& [attribute, letter] : letters) {
        if (attributes & attribute)
            text += letter;
    }
    return text;
}

QString clsDFInfo::Shrink_2_Fit(const QString& path, int maxLength)
{
    QString tail = Trim(path);
    if (tail.size() <= maxLength)
        return tail;

    const qsizetype kept = tail.indexOf(u'/', 2) + 1;
    const QString head = tail.left(kept) + "...";
    do {
        const qsizetype cut = tail.indexOf(u'/', kept);
        if (cut <= 0)
            break;
        tail = tail.sliced(cut);
    } while (head.size() + tail.size() > maxLength);
    return head + tail;
}

} // namespace duzo::maintenance
