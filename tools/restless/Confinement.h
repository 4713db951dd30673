#pragma once

#include <QString>

namespace duzo::restless {

/// Has the kernel refuse this process, for good, to write outside the folder or to start a program. It is
/// the net beneath the round's own care; a kernel without Landlock does without it.
void ConfineProcessTo(const QString& folder);

/// The path is the folder, or leads into it.
bool LiesIn(const QString& path, const QString& folder);

} // namespace duzo::restless
