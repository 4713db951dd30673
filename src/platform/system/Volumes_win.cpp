#include "platform/system/Volumes.h"

#include "platform/system/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>
#include <winnetwk.h>

namespace duzo {
namespace {

std::wstring Native(const QString& folder)
{
    QString native = QDir::toNativeSeparators(folder);
    return (native.endsWith(u'\\') ? native : native + u'\\').toStdWString();
}

/// Keeps the system from asking for a disk to be put into an empty drive while it lives.
class NoQuestionsOfDrives {
public:
    NoQuestionsOfDrives() { SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &mFormer); }
    ~NoQuestionsOfDrives() { SetThreadErrorMode(mFormer, nullptr); }
    NoQuestionsOfDrives(const NoQuestionsOfDrives&) = delete;
    NoQuestionsOfDrives& operator=(const NoQuestionsOfDrives&) = delete;

private:
    DWORD mFormer = 0;
};

QString Closed(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

/// What the drive letter of a network drive stands for, such as "\\server\share"; empty for any other drive.
QString ShareOfDrive(const QString& root)
{
    if (GetDriveTypeW(Native(root).c_str()) != DRIVE_REMOTE)
        return {};
    const std::wstring letter = QDir::toNativeSeparators(root).left(2).toStdWString();
    std::vector<wchar_t> share(MAX_PATH + 1);
    DWORD size = static_cast<DWORD>(share.size());
    DWORD result = WNetGetConnectionW(letter.c_str(), share.data(), &size);
    if (result == ERROR_MORE_DATA) {
        share.resize(size);
        result = WNetGetConnectionW(letter.c_str(), share.data(), &size);
    }
    return result == NO_ERROR ? QString::fromWCharArray(share.data()) : QString();
}

} // namespace

std::vector<Volume> MountedVolumes()
{
    std::vector<wchar_t> roots(MAX_PATH);
    for (;;) {
        const DWORD length = GetLogicalDriveStringsW(static_cast<DWORD>(roots.size()), roots.data());
        if (length < roots.size())
            break;
        roots.resize(length + 1);
    }
    std::vector<Volume> volumes;
    for (const wchar_t* root = roots.data(); *root; root += wcslen(root) + 1) {
        const QString folder = QDir::fromNativeSeparators(QString::fromWCharArray(root));
        const auto facts = FactsOfVolume(folder);
        volumes.push_back({folder, facts ? facts->label : QString(), ShareOfDrive(folder)});
    }
    return volumes;
}

QString VolumeRootOf(const QString& path, const std::vector<Volume>& volumes)
{
    const QString inside = Closed(FolderFromTyped(path));
    QString deepest;
    for (const Volume& volume : volumes) {
        if (inside.startsWith(Closed(volume.root), Qt::CaseInsensitive) &&
            volume.root.size() > deepest.size())
            deepest = volume.root;
    }
    if (!deepest.isEmpty())
        return deepest;
    // A drive that is not there now is still the path's own: "Q:/", or "//server/share/".
    if (inside.size() > 2 && inside[1] == u':')
        return inside.left(1).toUpper() + ":/";
    if (inside.startsWith("//") && inside.count(u'/') >= 4)
        return inside.left(inside.indexOf(u'/', inside.indexOf(u'/', 2) + 1) + 1);
    return QDir::rootPath();
}

DriveKind KindOfDrive(const QString& root)
{
    // In the order of the system's own numbers.
    const UINT kind = GetDriveTypeW(Native(root).c_str());
    return kind <= DRIVE_RAMDISK ? static_cast<DriveKind>(kind) : DriveKind::Unknown;
}

bool IsVolumeReady(const QString& root)
{
    const NoQuestionsOfDrives quiet;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((Native(root) + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND; // an empty disk
    FindClose(search);
    return true;
}

bool IsFloppyDriveRoot(const QString& path)
{
    QString drive = path.trimmed();
    if (drive.endsWith(u'\\') || drive.endsWith(u'/'))
        drive.chop(1);
    return drive.compare("A:", Qt::CaseInsensitive) == 0;
}

std::optional<VolumeFacts> FactsOfVolume(const QString& root)
{
    const NoQuestionsOfDrives quiet;
    wchar_t label[MAX_PATH + 1] = {};
    wchar_t fileSystem[MAX_PATH + 1] = {};
    DWORD serialNumber = 0;
    if (!GetVolumeInformationW(Native(root).c_str(), label, MAX_PATH + 1, &serialNumber, nullptr, nullptr,
                               fileSystem, MAX_PATH + 1))
        return std::nullopt;
    return VolumeFacts{QString::fromWCharArray(label), QString::fromWCharArray(fileSystem), serialNumber};
}

Seam<std::optional<DiskSpace>(const QString&)> SpaceOnVolume([](const QString& path) {
    const NoQuestionsOfDrives quiet;
    const QString existing = QFileInfo(path).isDir() ? path : VolumeRootOf(path);
    ULARGE_INTEGER available{};
    ULARGE_INTEGER total{};
    if (!GetDiskFreeSpaceExW(Native(existing).c_str(), &available, &total, nullptr))
        return std::optional<DiskSpace>();
    return std::optional(
        DiskSpace{static_cast<qint64>(total.QuadPart), static_cast<qint64>(available.QuadPart)});
});

} // namespace duzo
