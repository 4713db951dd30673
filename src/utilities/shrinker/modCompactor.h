#pragma once

#include <QString>

namespace duzo::utilities {

/// Compacts a database that no program has open. A dated backup and the compacted copy stay beside it.
/// Whatever fails, the database is whole: as it was, or compacted.
void CompactInPlace(const QString& database);

} // namespace duzo::utilities
