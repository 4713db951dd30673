#pragma once

#include <QString>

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

} // namespace duzo
