#include "platform/system/Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <map>

namespace duzo {

std::vector<Volume> MountedVolumes()
{
    std::map<QString, QString> labels{{QDir::rootPath(), {}}};
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        // Single files can be mounted too, and so can the packed images of installed programs.
        if (QFileInfo(storage.rootPath()).isDir() && storage.fileSystemType() != "squashfs")
            labels[storage.rootPath()] = storage.name();
    }
    std::vector<Volume> volumes;
    for (const auto& [root, label] : labels)
        volumes.push_back({root, label});
    return volumes;
}

QString VolumeRootOf(const QString& path, const std::vector<Volume>& volumes)
{
    const auto closed = [](const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; };
    const QString inside = closed(QDir::cleanPath(QDir(path).absolutePath()));
    QString deepest;
    for (const Volume& volume : volumes) {
        if (inside.startsWith(closed(volume.root)) && volume.root.size() > deepest.size())
            deepest = volume.root;
    }
    return deepest.isEmpty() ? QDir::rootPath() : deepest;
}

Seam<std::optional<DiskSpace>(const QString&)> SpaceOnVolume([](const QString& path) {
    const QStorageInfo storage(QFileInfo::exists(path) ? path : VolumeRootOf(path));
    return storage.isReady() ? std::optional(DiskSpace{storage.bytesTotal(), storage.bytesAvailable()})
                             : std::nullopt;
});

} // namespace duzo
