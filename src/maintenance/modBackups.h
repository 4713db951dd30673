#pragma once

#include "platform/sql/Database.h"

// Copies of the live database. Each carries a description, by which the restore window lists it.
// A copy that fails throws, and leaves the earlier file of that name as it was.

namespace duzo::maintenance {

/// Beside the live database: the safety copies, and all that the restore window lists. It may not exist yet.
QString DatabaseArchiveFolder();
/// In the program folder: the daily, weekly and monthly copies. It may not exist yet.
QString ProgramArchiveFolder();

bool IsLiveDatabase(const QString& path);
/// Throws a Refusal when a file that is about to be written is the live database.
void RequireOtherThanLiveDatabase(const QString& target);

/// Whether a typed name can be a file's: it is one line, neither empty nor too long, and names no folder.
bool IsValidFileName(const QString& name);
/// "<folder>/<NAME>.MDB".
QString DatabaseFileIn(const QString& folder, const QString& name);

/// The time of day, and the day with it, as descriptions give them: "12/03/2025 10:30:00 AM".
QString TimeNowText();
QString MomentNowText();

/// Sets the text by which the restore window lists a database.
void Describe(Database& database, const QString& description);

/// Copies the live database as it is. The connection is closed for it, and opens again with the next
/// statement.
void CopyLiveDatabase(const QString& target);

/// Works also when the live database can no longer be written.
void MakeBackup(const QString& target, const QString& description);
void MakeCustomBackup(const QString& target);

/// The copy that is made before the business's data is replaced: "<prefix>2025-03-12 103000.MDB" in the
/// database's Archive folder. It never overwrites a file. No transaction may be open.
void MakeSafetyCopy(const QString& prefix);

} // namespace duzo::maintenance
