#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// Sets or clears the reminder of the monthly run. It always proposes a month from today.
class dlgMonthlyInvoices_Reminder : public Form {
public:
    static void ShowYourself();

private:
    dlgMonthlyInvoices_Reminder();

    void chkYesPlease_Click();
    void cmdOK_Click();

    CheckBox* chkYesPlease = new CheckBox(this, "chkYesPlease", "Yes please, remind me on:");
    DatePicker* txtDate = new DatePicker(this, "txtDate");
};

} // namespace duzo::billing
