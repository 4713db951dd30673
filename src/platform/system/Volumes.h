#pragma once

#include "platform/system/Seam.h"

#include <QString>

#include <optional>
#include <vector>

namespace duzo {

/// A mounted volume: what the user knows as a drive.
struct Volume {
    QString root;  ///< the folder at which it is mounted
    QString label; ///< may be empty
};

/// The volumes mounted now, in the order of their roots.
std::vector<Volume> MountedVolumes();

/// The root of the volume on which the path lies. The path need not exist.
QString VolumeRootOf(const QString& path, const std::vector<Volume>& volumes = MountedVolumes());

/// In bytes.
struct DiskSpace {
    qint64 total = 0;
    qint64 free = 0;

    qint64 Used() const { return total - free; }
};

/// Of the volume on which the path lies; nothing when it cannot be told. The path need not exist.
extern Seam<std::optional<DiskSpace>(const QString& path)> SpaceOnVolume;

} // namespace duzo
