#pragma once

#include <QString>

#include <optional>

namespace duzo::maintenance {

/// Makes a compacted copy of the live database, which is only read, and gives the copy's path. It lies in the
/// program folder's Archive, unless that has no room and the user picks another work area.
/// Nothing when no copy was made.
std::optional<QString> CompactDatabase();

} // namespace duzo::maintenance
