#pragma once

#include "platform/values/Formats.h"
#include "support/harness/Harness.h"

namespace duzo::quotes {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Each row of a query, its values joined by "|". Prices and tax are shown as currency, and NULL as "-".
inline std::vector<QString> StoredRows(const std::string& sql)
{
    const RecordSet rows = ExecuteSQL(sql);
    return rows.Map([&](const Record& row) {
        QStringList values;
        for (const std::string& column : rows.Columns()) {
            const Value& value = row[column];
            const bool isAmount = column.ends_with("Price") || column.ends_with("GST");
            values << (value.IsNull() ? "-" : isAmount ? FormatCurrency(value.Amount()) : value.Text());
        }
        return values.join("|");
    });
}

/// Types a line into the current tab of the quotes window, and stays in its notes.
inline void TypeLine(const Window& window, const QString& service, const QString& price,
                     const QString& notes = {})
{
    window.Type("cmbService", service);
    window.Type("txtPrice", price);
    window.Type("txtServiceNotes", notes);
}

class QuotesTest : public ProgramTest {
protected:
    const ServiceID mowing = AddService("Mowing");   // 1, MOW
    const ServiceID edging = AddService("Edging");   // 2, EDG
    const ServiceID pruning = AddService("Pruning"); // 3, PRU
};

} // namespace duzo::quotes
