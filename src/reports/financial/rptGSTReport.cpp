#include "reports/financial/rptGSTReport.h"

#include "core/Tax.h"
#include "reports/financial/modBreakdown.h"
#include "reports/financial/modTaxedRows.h"

namespace duzo::reports {
namespace {

void AddFigures(Document& document, const QString& label, const TaxedAmount& figures)
{
    document.AddRow({label, FormatCurrency(figures.amount), FormatCurrency(figures.tax)});
    AddBlankRow(document);
}

} // namespace

void PrintGSTReport(Report& report, DateRange period)
{
    const QString tax = TaxNameToShow();
    Document& document = StartDocument(report, "GST Report.doc", tax + " Report");
    StoreHeadings(document, tax + " Report from " + PeriodText(period) + '\n' + AccountingMethodLine());
    document.StartTable({LeftColumn(3.75_in), RightColumn(1.75_in), RightColumn(1.75_in)});
    document.AddRow({"", "Amount with " + tax, tax}).AsTitles();

    const TaxedAmount sales = RevenueIn(period).total;
    const TaxedAmount purchases = ExpensesIn(period).total;
    AddFigures(document, "Sales, and the " + tax + " collected", sales);
    AddFigures(document, "Purchases, and the " + tax + " paid", purchases);
    const Money net = sales.tax - purchases.tax;
    document.AddRow({"Net " + tax + (net.IsNegative() ? " refundable" : " payable"), "", FormatCurrency(net)})
        .Span(0, 2)
        .Bold();
    document.EndTable();
    StoreBreak(document);
}

} // namespace duzo::reports
