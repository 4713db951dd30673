#pragma once

#include "platform/sql/Database.h"
#include "platform/system/Files.h"

#include <functional>

// Work on database files as a whole. Whatever fails, the target is whole: the new file or the earlier one.

namespace duzo {

/// Who may read a copy of the records in `source` that takes the place of `target`: whatever road makes it,
/// nobody who may not read its source, and its owner alone when the file that it replaces was private.
Readers ReadersOfCopy(const QString& source, const QString& target);

/// The file is of the Jet format, which SQLite cannot open; by its first bytes, whatever it is called.
bool IsJetFile(const QString& path);

/// Reads every page of the file, without changing it. Throws a DatabaseFailure when it is damaged.
void RequireSoundDatabase(const QString& path);

/// Writes a copy without free pages, lets `amend` change it, checks it, and only then puts it in the target's
/// place. The source is only read. A target that is a link stays one, and the copy's readers are those of
/// ReadersOfCopy.
void WriteCompactedCopy(Database& source, const QString& target,
                        const std::function<void(Database& copy)>& amend = {});
/// The same for a file, which is checked first: a damaged one throws a DatabaseFailure that points to the
/// backups.
void CompactDatabaseFile(const QString& source, const QString& target);

/// Copies one database over another, or to a new name; neither may be connected. A target that is a link
/// stays one, and the copy's readers are those of ReadersOfCopy.
void CopyDatabaseFile(const QString& source, const QString& target);

/// Undoes the half-written change that a killed program left, so that the file alone is the whole database.
/// A damaged file is left as it is.
void SettleDatabaseFile(const QString& path);

/// The database was refused because another program is in the middle of using it.
bool IsBusy(const std::exception& failure);

} // namespace duzo
