#pragma once

#include "platform/sql/Database.h"
#include "platform/sql/JetReader.h"

#include <QStringList>

#include <functional>

namespace duzo::importing {

/// A Jet database, read through the system's reader and never written. Any doubt throws.
class JetFile {
public:
    explicit JetFile(const QString& path);

    QStringList TableNames() const;

    /// Makes a table of the same name and columns in `target`, and fills it with foreign values.
    /// `keepAlive` is called for every row.
    void CopyTable(const QString& name, Database& target, const std::function<void()>& keepAlive) const;
    /// Reads a table that is not wanted, all the same: rows missing from it are a sign of a damaged file.
    /// Unlike CopyTable, it takes any name, also one that begins with a dash.
    void CheckTable(const QString& name, const std::function<void()>& keepAlive) const;

private:
    JetReader mReader;
};

} // namespace duzo::importing
