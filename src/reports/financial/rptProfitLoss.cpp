#include "reports/financial/rptProfitLoss.h"

#include "core/Tax.h"
#include "reports/financial/modBreakdown.h"
#include "reports/financial/modTaxedRows.h"

namespace duzo::reports {
namespace {

Money AmountShown(const TaxedAmount& figures, Prices prices)
{
    return prices == Prices::IncludeTax ? figures.amount : figures.amount - figures.tax;
}

void AddSection(Document& document, const QString& heading, const Breakdown& breakdown, Prices prices)
{
    AddGroupHeading(document, heading);
    for (const auto& [name, figures] : breakdown.accounts)
        document.AddRow({"     " + name, FormatCurrency(AmountShown(figures, prices))});
    document.AddRow({"Total " + heading, FormatCurrency(AmountShown(breakdown.total, prices))}).Bold();
    AddBlankRow(document);
}

} // namespace

void PrintProfitLoss(Report& report, DateRange period, Prices prices)
{
    const QString taxNote = (prices == Prices::IncludeTax ? "with " : "without ") + TaxNameToShow();
    Document& document = StartDocument(report, "Profit Loss.doc", "Profit & Loss");
    StoreHeadings(document, "Profit & Loss (" + taxNote + ") from " + PeriodText(period) + '\n' +
                                AccountingMethodLine());
    document.StartTable({LeftColumn(5.25_in), RightColumn(2_in)});
    document.SetHeaderRow({"Account", "Amount"}).AsTitles();

    const Breakdown revenue = RevenueIn(period);
    const Breakdown expenses = ExpensesIn(period);
    AddSection(document, "Revenue", revenue, prices);
    AddSection(document, "Expenses", expenses, prices);
    const Money result = AmountShown(revenue.total, prices) - AmountShown(expenses.total, prices);
    document.AddRow({result.IsNegative() ? "Net Loss" : "Net Profit", FormatCurrency(result)}).Bold();
    document.EndTable();
    StoreBreak(document);
}

} // namespace duzo::reports
