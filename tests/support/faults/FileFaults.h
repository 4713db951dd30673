#pragma once

#include "support/book/Book.h"

// What can happen to a command that works on whole database files.

namespace duzo {

/// Every row of a sound database file, but for its backup description; "damaged" for any other file.
QString RowsOf(const QString& path);

/// Gives the open database some megabytes of clients, and the free pages of as many deleted ones.
void BloatDatabase();

/// Overwrites the first page of the clients. The file still opens.
void Damage(const QString& path);

/// Leaves a bloated database half changed, with the journal of a killed program beside it.
void DieInTheMiddleOfAChange(const QString& path);

/// Runs the command again and again, with its first file step failing, then its second, and so on, until a
/// run meets no failure. `check` follows each run, and is told whether that met one.
void FailEachFileStep(const std::function<void()>& command, const std::function<void(bool failed)>& check);

/// While it lives, the system refuses to let any file grow beyond this size, as a full disk would.
[[nodiscard]] Replacement LimitFileSize(qint64 bytes);

/// Repeats the work in a child process, and kills that at a random moment. No connection may be open; a
/// database that the program holds is the child's while it works.
void KillAtRandomMoment(const std::function<void()>& work);

/// Does the work in a child process, which the system kills as soon as it makes a file grow beyond this size.
void KillWhenAFileGrowsBeyond(qint64 bytes, const std::function<void()>& work);

/// Why this system cannot stop files from growing (LimitFileSize, KillWhenAFileGrowsBeyond); null if it can.
/// A test that is skipped for it names the check of the same promise that runs in its place.
const char* WhyFileSizeCannotBeLimited();

} // namespace duzo
