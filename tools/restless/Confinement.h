#pragma once

#include <QString>

namespace duzo::restless {

/// Has the kernel refuse this process, for good, to write outside the folder or to start a program. It is
/// the net beneath the round's own care. Windows has no such rule for files: there a job object refuses only
/// the starting of programs, and writes are left to the round's care. Gives why the system holds the process
/// to less than that, or nothing when it holds it to all of it: a kernel without Landlock does without the
/// net, and Wine keeps a job object's limits without enforcing them.
QString ConfineProcessTo(const QString& folder);

/// The path is the folder, or leads into it.
bool LiesIn(const QString& path, const QString& folder);

} // namespace duzo::restless
