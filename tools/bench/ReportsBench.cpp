#include "Bench.h"

#include "platform/paper/windows/DocumentPreview.h"
#include "reports/financial/rptProfitLoss.h"
#include "reports/rptDuzoList.h"

#include <QTextDocument>
#include <QTextTable>

namespace duzo::bench {
namespace {

using ReportsBench = BookTest;

/// The days up to today on which the large book has 5,000 jobs, or a few more.
DateRange DaysOfFiveThousandJobs()
{
    const Value first = Stored("SELECT Schedule_Date FROM Diary WHERE Schedule_Date <= ? AND Status IN " +
                                   kUncancelledJobs + " ORDER BY Schedule_Date DESC LIMIT 1 OFFSET 4999",
                               Today());
    return {first.Date(), Today()};
}

const Table& TableOf(const Document& document)
{
    const auto isTable = [](const block::Any& any) { return std::holds_alternative<Table>(any); };
    return std::get<Table>(*std::ranges::find_if(document.Blocks(), isTable));
}

void LayOutAsTextDocument(const Table& table)
{
    constexpr double kTwipsPerPixel = 15;
    QList<QTextLength> widths;
    for (const TableColumn& column : table.columns)
        widths << QTextLength(QTextLength::FixedLength, column.width / kTwipsPerPixel);
    QTextTableFormat format;
    format.setColumnWidthConstraints(widths);

    QTextDocument text;
    text.setUndoRedoEnabled(false);
    text.setDefaultFont(QFont(table.font.name, static_cast<int>(table.font.points)));
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    cursor.insertTable(static_cast<int>(table.rows.size()), static_cast<int>(widths.size()), format);
    for (const TableRow& row : table.rows)
        for (const TableCell& cell : row.cells) {
            cursor.insertText(cell.text);
            cursor.movePosition(QTextCursor::NextCell);
        }
    cursor.endEditBlock();
    text.setPageSize(QSizeF(Document().SheetSize()) / kTwipsPerPixel);
    EXPECT_GT(text.pageCount(), 1);
}

TEST_F(ReportsBench, ALongReport)
{
    OpenLargeBook();
    const DateRange period = DaysOfFiveThousandJobs();
    DocumentPreview preview;
    preview.resize(1200, 700);
    preview.show();

    const Duration time = Median([&] {
        reports::Report report;
        reports::PrintDuzoList(report, period);
        preview.SetDocument(std::move(report.document));
        FinishPainting();
    });
    const Duration yardstick = Median([&] { LayOutAsTextDocument(TableOf(preview.Shown())); }, 3);
    ReportRatio("reports: 5,000 jobs listed and shown, against QTextDocument", time, yardstick, 1.0 / 3);
}

TEST_F(ReportsBench, AYearsProfitAndLoss)
{
    OpenLargeBook();
    const DateRange year{Today().addYears(-1).addDays(1), Today()};
    const auto measure = [&](const QString& name, const std::string& bareQuery) {
        const Duration time = Median([&] {
            reports::Report report;
            reports::PrintProfitLoss(report, year, Prices::ExcludeTax);
        });
        const Duration yardstick = Median([&] { ExecuteSQL(bareQuery, year.from, EndOfDay(year.to)); });
        ReportRatio("reports: a year's profit and loss " + name + ", against a GROUP BY", time, yardstick, 5);
    };
    const std::string ledger =
        "SELECT GL_Account_ID, SUM(GL_Amount), SUM(GST_Included) FROM General_Ledger_Entries "
        "WHERE Entry_Date BETWEEN ? AND ? GROUP BY GL_Account_ID";
    const std::string jobs = "SELECT Status, SUM(Total_Price), SUM(Total_GST) FROM Diary "
                             "WHERE Schedule_Date BETWEEN ? AND ? GROUP BY Status";

    measure("by ledger lines", ledger);
    ExecuteSQL("DELETE FROM General_Ledger_Entries WHERE Payment_ID IS NOT NULL");
    measure("by paid jobs", jobs);
    gAccountingMethod = AccountingMethod::Accrual;
    measure("by done jobs", jobs);
}

} // namespace
} // namespace duzo::bench
