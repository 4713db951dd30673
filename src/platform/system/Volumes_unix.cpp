#include "platform/system/Volumes.h"

#include "platform/system/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>

#include <filesystem>
#include <map>

#include <sys/statvfs.h>

namespace duzo {

namespace {

const QHash<QByteArray, DriveKind>& KindsOfFileSystems()
{
    static const QHash<QByteArray, DriveKind> byFileSystem{
        {"nfs", DriveKind::Network},        {"nfs4", DriveKind::Network},  {"cifs", DriveKind::Network},
        {"fuse.sshfs", DriveKind::Network}, {"iso9660", DriveKind::CdRom}, {"udf", DriveKind::CdRom},
        {"tmpfs", DriveKind::RamDisk},      {"ramfs", DriveKind::RamDisk},
    };
    return byFileSystem;
}

} // namespace

std::vector<Volume> MountedVolumes()
{
    std::map<QString, Volume> byRoot{{QDir::rootPath(), {QDir::rootPath()}}};
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        // Single files can be mounted too, and so can the packed images of installed programs.
        if (!QFileInfo(storage.rootPath()).isDir() || storage.fileSystemType() == "squashfs")
            continue;
        // A network file system's device is the share: "//server/share", or "server:/export".
        const bool network = KindsOfFileSystems().value(storage.fileSystemType()) == DriveKind::Network;
        byRoot[storage.rootPath()] = {storage.rootPath(), storage.name(),
                                      network ? QString::fromLocal8Bit(storage.device()) : QString()};
    }
    std::vector<Volume> volumes;
    for (const auto& [root, volume] : byRoot)
        volumes.push_back(volume);
    return volumes;
}

QString VolumeRootOf(const QString& path, const std::vector<Volume>& volumes)
{
    const auto closed = [](const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; };
    const QString inside = closed(FolderFromTyped(path));
    QString deepest;
    for (const Volume& volume : volumes) {
        if (inside.startsWith(closed(volume.root)) && volume.root.size() > deepest.size())
            deepest = volume.root;
    }
    return deepest.isEmpty() ? QDir::rootPath() : deepest;
}

Seam<std::optional<DiskSpace>(const QString&)> SpaceOnVolume([](const QString& path) {
    // Asked of the file system itself: the table of mounts lacks the root of a confined program.
    std::error_code error;
    const QString existing = QFileInfo::exists(path) ? path : VolumeRootOf(path);
    const auto space = std::filesystem::space(QFile::encodeName(existing).constData(), error);
    return error ? std::nullopt
                 : std::optional(
                       DiskSpace{static_cast<qint64>(space.capacity), static_cast<qint64>(space.available)});
});

DriveKind KindOfDrive(const QString& root)
{
    const QStorageInfo volume(root);
    if (!volume.isValid())
        return DriveKind::NoRootFolder;
    const bool pluggedIn = root.startsWith("/media/") || root.startsWith("/run/media/");
    return KindsOfFileSystems().value(volume.fileSystemType(),
                                      pluggedIn ? DriveKind::Removable : DriveKind::Fixed);
}

bool IsVolumeReady(const QString& root)
{
    return QFileInfo(root).isDir();
}

bool IsFloppyDriveRoot(const QString& /*path*/)
{
    return false;
}

std::optional<VolumeFacts> FactsOfVolume(const QString& root)
{
    const QStorageInfo volume(root);
    struct statvfs facts {};
    if (!volume.isReady() || statvfs(QFile::encodeName(root).constData(), &facts) != 0)
        return std::nullopt;
    return VolumeFacts{volume.name(), volume.fileSystemType(), static_cast<quint32>(facts.f_fsid)};
}

} // namespace duzo
