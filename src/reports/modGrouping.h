#pragma once

#include "platform/paper/Document.h"
#include "platform/sql/RecordSet.h"

#include <concepts>
#include <functional>

// Grouping and totalling. A report's query sorts its rows; the report then walks them group by group.

namespace duzo::reports {

using Records = std::vector<Record>;

/// Cuts rows into runs that have the same key.
template <class Rows, class KeyOf>
requires(!std::convertible_to<KeyOf, std::string_view>) auto GroupBy(const Rows& rows, KeyOf keyOf)
{
    std::vector<std::vector<std::remove_cvref_t<decltype(*rows.begin())>>> groups;
    for (const auto& row : rows) {
        if (groups.empty() || std::invoke(keyOf, groups.back().front()) != std::invoke(keyOf, row))
            groups.emplace_back();
        groups.back().push_back(row);
    }
    return groups;
}

/// The same by the text of a column, in which letter case counts.
template <class Rows>
std::vector<Records> GroupBy(const Rows& rows, std::string_view column)
{
    return GroupBy(rows, [column](const Record& row) { return row[column].Text(); });
}

/// The total of a column, with NULL as 0.
template <class Rows>
Money SumOf(const Rows& rows, std::string_view column)
{
    return Sum(rows, [column](const Record& row) { return row[column].Amount(); });
}

/// A stored amount as currency; NULL gives an empty text.
QString AmountText(const Value& amount);

/// A row's Street_Number and Street.
QString StreetOf(const Record& row);
/// A row's Suburb and Post_Code.
QString SuburbOf(const Record& row);
/// Both on one line.
QString AddressLine(const Record& row);

/// A bold row across the whole table, which stays with the row after it.
TableRow& AddGroupHeading(Document& document, const QString& text);

/// A bold row that ends in `cells`, a label and its figures; one empty cell covers the columns before them.
TableRow& AddTotalRow(Document& document, const QStringList& cells);

void AddBlankRow(Document& document);

} // namespace duzo::reports
