#pragma once

#include <QStringList>

// The user's databases, under the names by which the compactor finds them. They are kept in
// DataSources.ini in the settings folder.

namespace duzo {

/// "TDS", then "TDS2" to "TDS10".
QStringList DataSourceNames();

/// The database file of a data source; empty when it has none.
QString DataSourceFile(const QString& name);

/// Makes this file the first data source. The others move down, and an eleventh is forgotten.
void RememberDataSource(const QString& path);

} // namespace duzo
