#pragma once

#include <QStringList>

#include <functional>

// The program's own database, or a backup of it, from the time when those were Jet files.

namespace duzo::importing {

struct CarriedOver {
    QString keptAs;        ///< where the former file now lies, unchanged
    QStringList omissions; ///< the tables and columns that we do not know, and the rows that were refused
};

/// Puts a new database in the file's place, with its rows carried over by table and column name and with
/// their keys. When that fails the file is as it was; a Refusal says that it is damaged or not one of ours.
CarriedOver CarryOver(const QString& path,
                      const std::function<void(qint64 done, qint64 total)>& showProgress);

} // namespace duzo::importing
