#pragma once

#include <QString>

namespace duzo {

/// Whether two paths lead to one file, by whatever links, and in whatever letter case its name is given.
bool IsSameFile(const QString& first, const QString& second);

/// The path itself while nothing is there; otherwise with " (2)", " (3)" and so on before its ending.
QString UnusedPath(const QString& path);

/// A path as the system's users write it, for a message or a label: with backslashes on Windows.
QString ShownPath(const QString& path);

} // namespace duzo
