#pragma once

#include <string>
#include <vector>

/// The tables, as data: the upgrade makes what a file lacks from it, and an import converts values by it.
namespace duzo::schema {

inline constexpr int kVersion = 57;

enum class Type {
    PrimaryKey, ///< numbered by the database, never reused
    Link,       ///< another table's key; there are no foreign keys
    Integer,
    Real,
    Amount, ///< Money, in ten-thousandths
    Rate,   ///< a TaxRate, as the decimal text of its fraction
    YesNo,  ///< 0 or 1, never NULL
    Date,   ///< "YYYY-MM-DD HH:MM:SS"
    Text,   ///< compared without regard to case
};

struct Column {
    std::string name;
    Type type = Type::Text;
    std::string initial; ///< the default, as SQL; empty for NULL (for no, with YesNo)

    std::string Definition() const;
};

struct Table {
    std::string name;
    std::vector<Column> columns;
    /// What follows "INSERT INTO <name>" to give a table that was just made its first rows.
    std::string firstRows;

    /// The inf... tables, which always hold exactly one row.
    bool HasOneRow() const { return name.starts_with("inf"); }
};

struct Index {
    std::string name;
    std::string on;
};

const std::vector<Table>& Tables();
const std::vector<Index>& Indexes();

} // namespace duzo::schema
