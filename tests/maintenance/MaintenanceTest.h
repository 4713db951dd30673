#pragma once

#include "maintenance/modBackups.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "support/faults/FileFaults.h"
#include "support/harness/Harness.h"

namespace duzo::maintenance {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(Says, part, "")
{
    return arg.contains(part);
}

inline QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

inline QString DescriptionOf(const QString& path)
{
    return Database(path, Database::Mode::ReadOnly)
        .Execute("SELECT Backup_Description FROM infSystem")
        .Scalar()
        .Text();
}

/// The first column of a query, as texts.
inline std::vector<QString> Texts(std::string_view query)
{
    return ExecuteSQL(query).List<QString>();
}

} // namespace duzo::maintenance
