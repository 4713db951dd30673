#pragma once

#include "platform/system/Files.h"
#include "reports/modReport.h"
#include "support/book/Book.h"
#include "support/documents/Documents.h"

namespace duzo::reports {

/// The fixture of tests of what a report draws.
class ReportTest : public BookTest {
protected:
    /// Draws a report, checks that it prints and exports as it is previewed, and gives its table's rows.
    template <class Print, class... Criteria>
    QStringList Rows(Print print, const Criteria&... criteria)
    {
        report = {};
        print(report, criteria...);
        ExpectSameOnPaperAndInFile(report.document, ReadFile(ExportReport(report)));
        return TableRows(report.document);
    }

    /// The rows below the column titles.
    template <class Print, class... Criteria>
    QStringList Body(Print print, const Criteria&... criteria)
    {
        return Rows(print, criteria...).mid(1);
    }

    static ColumnValues Address()
    {
        return {{"Street_Number", "4"}, {"Street", "Elm St"}, {"Suburb", "Kew"}, {"Post_Code", "3101"}};
    }

    static GLAccountID AddAccount(const QString& name)
    {
        return Insert<GLAccountID>("General_Ledger_Accounts", {{"GL_Account_Name", name}});
    }

    const DateRange march{Day("2025-03-01"), Day("2025-03-31")};
    Report report;
};

} // namespace duzo::reports
