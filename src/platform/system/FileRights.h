#pragma once

#include <QFile>
#include <QString>

namespace duzo {

/// Who may read a file that is written here. Only its owner may read a private one: on Windows, an
/// access-control list grants the current user alone, and none of the folder's rights are inherited.
enum class Readers { AsUsual, OwnerOnly };

/// Opens a file of a name that is not yet taken, for writing; a private one is private from the start.
/// Gives why it cannot, or nothing when it has.
[[nodiscard]] QString OpenNewFile(QFile& file, Readers readers);

/// Whether only its owner may read the file. A file that is not there reads as usual. On Windows an entry for
/// the system itself is no reader, for Wine gives one to every file.
Readers ReadersOfFile(const QString& path);

/// Whether anybody but its owner has any right to the file, to read it, change it or run it.
bool OthersHaveRights(const QString& path);

/// Takes every right to the file from everybody but its owner. False when it cannot.
bool KeepToOwner(const QString& path);

} // namespace duzo
