#pragma once

#include "core/Options.h"

namespace duzo {

/// The section of k1.ini that holds the backup settings.
inline constexpr auto kBackupsSection = "BACKUPS";

/// The folder of the custom backup: the one that was chosen last, in whichever chooser. Empty before the
/// first.
inline QString CustomBackupFolder()
{
    return ReadIni(kBackupsSection, "CUSTOM_PATH");
}

inline void SaveCustomBackupFolder(const QString& folder, const QString& drive)
{
    WriteIni(kBackupsSection, "CUSTOM_PATH", folder);
    WriteIni(kBackupsSection, "CUSTOM_DRIVE", drive);
}

} // namespace duzo
