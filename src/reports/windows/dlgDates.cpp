#include "reports/windows/dlgDates.h"

#include "platform/system/Clock.h"
#include "reports/financial/rptGSTReport.h"
#include "reports/financial/rptProfitLoss.h"
#include "reports/modExemptLedgerTax.h"
#include "reports/rptDuzoList.h"
#include "reports/windows/frmReportViewer.h"

namespace duzo::reports {

dlgDates::dlgDates() : OkCancelDialog("dlgDates", "Select date range")
{
    SetContents(Column{
        Group{"Period", Row{"&From", dtFrom, "&To", dtTo}},
        Row{Stretch, cmdOK, cmdCancel},
    });
    ShowThisMonth();
}

std::optional<DateRange> dlgDates::Ask()
{
    auto& dialog = Instance<dlgDates>();
    SetFocus(dialog.dtFrom);
    if (!dialog.ShowUntilAnswered())
        return std::nullopt;
    return DateRange{dialog.dtFrom->Date(), dialog.dtTo->Date()};
}

void dlgDates::AskAndReport(const QString& procedure, const std::function<void(DateRange)>& report)
{
    while (const auto period = Ask())
        Guarded(&Instance<dlgDates>(), procedure, [&] { report(*period); });
}

void dlgDates::ShowProfitLoss()
{
    AskAndReport("ShowProfitLoss",
                 [](DateRange period) { ShowReport(PrintProfitLoss, period, Prices::IncludeTax); });
}

void dlgDates::ShowProfitLossWithoutGST()
{
    AskAndReport("ShowProfitLossWithoutGST", [](DateRange period) {
        ClearExemptLedgerTax();
        ShowReport(PrintProfitLoss, period, Prices::ExcludeTax);
    });
}

void dlgDates::ShowGSTReport()
{
    AskAndReport("ShowGSTReport", [](DateRange period) { ShowReport(PrintGSTReport, period); });
}

void dlgDates::ShowDuzoList()
{
    Instance<dlgDates>().ShowThisMonth();
    AskAndReport("ShowDuzoList", [](DateRange period) { ShowReport(PrintDuzoList, period); });
}

void dlgDates::ShowThisMonth()
{
    const DateRange month = MonthOf(Today());
    dtFrom->SetDate(month.from);
    dtTo->SetDate(month.to);
}

} // namespace duzo::reports
