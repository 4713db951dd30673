#pragma once

#include <QString>

#include <vector>

// Putting a backup in the place of the live database. Backups are only ever opened to be read.

namespace duzo::maintenance {

struct Backup {
    QString path;
    QString description;
};

/// The files of the database's Archive folder whose description can be read, and its Jet files, by name.
/// Throws when the folder is there and cannot be listed.
std::vector<Backup> ListBackups();

/// Whether the file opens as a database with an infSystem table.
bool IsBusinessDatabase(const QString& path);

/// Reads all of the backup, and throws a Refusal when it is damaged.
void RequireSoundBackup(const QString& path);

/// Replaces the live database. What the program has loaded is stale afterwards, so it must end.
void RestoreBackup(const QString& path);

} // namespace duzo::maintenance
