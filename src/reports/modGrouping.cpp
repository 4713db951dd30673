#include "reports/modGrouping.h"

#include "platform/values/Formats.h"

namespace duzo::reports {

QString AmountText(const Value& amount)
{
    return FormatCurrency(amount.As<std::optional<Money>>());
}

QString StreetOf(const Record& row)
{
    return row["Street_Number"].Text() + ' ' + row["Street"].Text();
}

QString SuburbOf(const Record& row)
{
    return row["Suburb"].Text() + ' ' + row["Post_Code"].Text();
}

QString AddressLine(const Record& row)
{
    return StreetOf(row) + ' ' + SuburbOf(row);
}

TableRow& AddGroupHeading(Document& document, const QString& text)
{
    return document.AddRow({text}).SpanAll().Bold().KeepWithNext();
}

TableRow& AddTotalRow(Document& document, const QStringList& cells)
{
    TableRow& row = document.AddRow();
    const auto before = std::ssize(row.cells) - cells.size();
    for (qsizetype index = 0; index < cells.size(); ++index)
        row.cells.at(static_cast<std::size_t>(before + index)).text = cells[index];
    return row.Span(0, static_cast<int>(before)).Bold();
}

void AddBlankRow(Document& document)
{
    document.AddRow().SpanAll();
}

} // namespace duzo::reports
