#pragma once

#include "core/windows/OkCancelDialog.h"

namespace duzo::clients {

/// Asks for the period of the job summary, and keeps the answer for the next time.
class dlgDatesWithEmployee : public OkCancelDialog {
public:
    dlgDatesWithEmployee();

    static void ShowWorkSummary();

private:
    DatePicker* txtFrom = new DatePicker(this, "txtFrom");
    DatePicker* txtTo = new DatePicker(this, "txtTo");
    CheckBox* chkShowDetails = new CheckBox(this, "chkShowDetails", "Show details");
};

} // namespace duzo::clients
