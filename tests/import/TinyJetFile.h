#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace duzo::importing {

/// A table of a Jet file: a whole number and a text in each row.
struct TinyTable {
    QString name;
    std::vector<std::pair<int, QString>> rows;
    /// The count of rows that its description gives, when it is not the number of rows.
    std::optional<int> statedRows = {};
};

/// Writes a Jet 4 file with the given tables (columns "ID" and "Word") and nothing else: no index, no
/// property, a page of rows for each table. Enough for mdbtools to read it as any other.
void WriteTinyJetFile(const QString& path, const std::vector<TinyTable>& tables);

} // namespace duzo::importing
