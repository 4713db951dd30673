#pragma once

#include <QString>

namespace duzo {

/// Whether two paths lead to one file, by whatever links, and in whatever letter case its name is given.
bool IsSameFile(const QString& first, const QString& second);

/// The file that a path leads to, by whatever links: the path itself while nothing is there.
QString RealPathOf(const QString& path);

/// The path itself while nothing is there; otherwise with " (2)", " (3)" and so on before its ending.
QString UnusedPath(const QString& path);

/// The folder that a person means by a path as typed or stored: absolute, with "/" between names and none at
/// the end except at a root. On Windows backslashes and forward slashes alike, a drive's own current folder
/// ("C:Backups"), the current drive's root ("\Backups") and a network share ("\\server\share\folder").
QString FolderFromTyped(const QString& typed);

/// A path as the system's users write it, for a message or a label: with backslashes on Windows.
QString ShownPath(const QString& path);

/// Under Wine, the path on the Linux host of a path as this program knows it: for a program of the host's,
/// which knows no drives. Empty outside Wine.
QString PathOnWineHost(const QString& path);

} // namespace duzo
