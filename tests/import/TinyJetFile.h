#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace duzo::importing {

/// A row of a tiny table; a moment as "2004-02-19 16:45:00" or with thousandths, "2004-02-19 16:45:00.600",
/// or empty for none.
struct TinyRow {
    int id = 0;
    QString word;
    QString moment = {};
};

/// A table of a Jet file: a whole number and a text in each row, and a moment where any row has one.
struct TinyTable {
    QString name;
    std::vector<TinyRow> rows;
    /// The count of rows that its description gives, when it is not the number of rows.
    std::optional<int> statedRows = {};
};

/// Writes a Jet 4 file with the given tables (columns "ID", "Word" of 255 characters at most, and perhaps
/// "When") and nothing else: no index, no property, as many pages of rows for each table as it needs.
/// Enough for mdbtools to read it as any other.
void WriteTinyJetFile(const QString& path, const std::vector<TinyTable>& tables);

} // namespace duzo::importing
