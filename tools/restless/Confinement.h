#pragma once

#include <QString>

namespace duzo::restless {

/// Has the kernel refuse this process, for good, to write outside the folder or to start a program. It is
/// the net beneath the round's own care; a kernel without Landlock does without it. Windows has no such
/// rule for files: there a job object refuses only the starting of programs, and writes are left to the
/// round's care.
void ConfineProcessTo(const QString& folder);

/// The path is the folder, or leads into it.
bool LiesIn(const QString& path, const QString& folder);

} // namespace duzo::restless
