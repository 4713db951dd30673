#pragma once

#include "platform/system/Seam.h"

#include <QString>

namespace duzo {

// Folders are given without a closing slash.

/// The writable folder of settings files, the log, documents and backups; made when missing.
/// It is the one that DUZO_HOME names, else "kestros-duzo" in the user's data directory; on Windows
/// "Kestros Duzo" in the local application data.
QString ProgramFolder();

/// The user's home folder as the system has it: the one that HOME names; on Windows the user's profile, a
/// known folder of the system's, whatever HOME says, for a Unix-like shell sets HOME there in a form of its
/// own.
QString UsersHomeFolder();

/// Where the lists of folders start: the user's home folder. A test stands in for it.
extern Seam<QString()> HomeFolder;

/// Where the program that came before this one kept its records: "C:/KestrosFSE" on Windows, "KestrosFSE" in
/// the home folder elsewhere; or the folder that DUZO_OLDER_PROGRAM_HOME names. It need not exist.
QString OlderProgramFolder();

/// Where the executable lies, and with it the sibling programs, plugins and fonts.
QString InstallFolder();

/// The folder of the per-user settings files; made when missing. On Windows it is the program folder, for the
/// settings themselves are kept in the registry.
QString SettingsFolder();

QString GetFileNameFromPath(const QString& path);

/// The path of a folder's file of this name, in whatever letter case it is there; as given when it is not.
QString FindFileIgnoringCase(const QString& folder, const QString& name);

} // namespace duzo
