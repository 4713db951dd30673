#pragma once

#include <QString>

namespace duzo::maintenance {

/// Writes a database that holds the transferred clients with their services, and the business's lists and
/// settings, but no trace of any other client, job or money. The live database is not changed.
void CreateDatabaseOfTransferred(const QString& target);

} // namespace duzo::maintenance
