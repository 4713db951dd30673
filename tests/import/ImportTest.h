#pragma once

#include "platform/system/Files.h"
#include "platform/widgets/FileLists.h"
#include "support/harness/Harness.h"
#include "support/oldbook/OldBook.h"

namespace duzo::importing {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each row's values, joined by "|". NULL is "-", and an amount is in ten-thousandths.
inline QStringList Rows(const RecordSet& rows)
{
    QStringList texts;
    for (const Record& row : rows) {
        QStringList values;
        for (int column = 0; column < std::ssize(rows.Columns()); ++column)
            values.append(IfNull(row[column], "-"));
        texts.append(values.join(u'|'));
    }
    return texts;
}

inline QStringList Rows(const std::string& query)
{
    return Rows(ExecuteSQL(query));
}

MATCHER_P(Says, part, "")
{
    return arg.contains(part);
}

/// Chooses the file in the conversion window, and starts.
inline Window StartConversion(const Window& window, const QString& fileName = "FSEData.MDB")
{
    EXPECT_TRUE(window.Control<FileList>("file").SelectFile(fileName));
    return window.Click("cmdStart");
}

} // namespace duzo::importing
