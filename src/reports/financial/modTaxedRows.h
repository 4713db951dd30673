#pragma once

#include "platform/values/Formats.h"
#include "reports/modGrouping.h"

// What the financial reports share. Their queries give each row an Amount and the Tax within it.

namespace duzo::reports {

/// Stands for the account of an amount that has none.
inline constexpr auto kUnallocated = "Unallocated";

/// SQL for a tax column in a query of payments or purchases: those that are exempt carry none.
inline std::string TaxUnlessExempt(const std::string& column)
{
    return "IIF(Tax_Exempt, 0, " + column + ")";
}

/// A row's GL_Account_Name, or "Unallocated".
inline QString AccountOf(const Record& row)
{
    return IfNull(row["GL_Account_Name"], kUnallocated);
}

/// A total row for the last two columns of a table, the amount and its tax.
template <class Rows>
void AddAmountAndTax(Document& document, const QString& label, const Rows& rows)
{
    AddTotalRow(document, {label, FormatCurrency(SumOf(rows, "Amount")), FormatCurrency(SumOf(rows, "Tax"))});
}

} // namespace duzo::reports
