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
    QString share; ///< of a network drive, its network path as the system names it; otherwise empty
};

/// The volumes mounted now, in the order of their roots. On Windows these are the drives, with roots such as
/// "C:/".
std::vector<Volume> MountedVolumes();

/// The root of the volume on which the path lies. The path need not exist.
QString VolumeRootOf(const QString& path, const std::vector<Volume>& volumes = MountedVolumes());

/// Whether the path is the root of the floppy drive, "A:" with or without its closing separator, in any case.
/// A backup goes there without first asking whether the folder exists, since asking would wait on the drive.
/// Windows alone has drive letters: elsewhere no path is.
bool IsFloppyDriveRoot(const QString& path);

/// In the numbering that Windows gives its drives.
enum class DriveKind { Unknown, NoRootFolder, Removable, Fixed, Network, CdRom, RamDisk };

/// Of the volume whose root this is.
DriveKind KindOfDrive(const QString& root);

struct VolumeFacts {
    QString label; ///< may be empty
    QString fileSystem;
    quint32 serialNumber = 0;
};

/// Of the volume whose root this is; nothing when it cannot be told.
std::optional<VolumeFacts> FactsOfVolume(const QString& root);

/// Whether the folders at the root can be read now: not so of a drive without its disk, whose root Qt takes
/// for a folder all the same on Windows.
bool IsVolumeReady(const QString& root);

/// In bytes.
struct DiskSpace {
    qint64 total = 0;
    qint64 free = 0;

    qint64 Used() const { return total - free; }
};

/// Of the volume on which the path lies; nothing when it cannot be told. The path need not exist.
extern Seam<std::optional<DiskSpace>(const QString& path)> SpaceOnVolume;

} // namespace duzo
