#pragma once

#include "core/windows/OkCancelDialog.h"

namespace duzo::reports {

/// Asks for a period: at first this month, and afterwards with the dates of its last use.
class dlgDates : public OkCancelDialog {
public:
    dlgDates();

    /// Nothing when cancelled. A first day after the last is given as it is.
    static std::optional<DateRange> Ask();
    /// Asks, runs the report, and asks again, until the user cancels. A failure is reported as `procedure`'s.
    static void AskAndReport(const QString& procedure, const std::function<void(DateRange)>& report);

    static void ShowProfitLoss();
    static void ShowProfitLossWithoutGST();
    static void ShowGSTReport();
    static void ShowDuzoList();

private:
    void ShowThisMonth();

    DatePicker* dtFrom = new DatePicker(this, "dtFrom");
    DatePicker* dtTo = new DatePicker(this, "dtTo");
};

} // namespace duzo::reports
