#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::clients {

/// Asks for the period of the job summary, and keeps the answer for the next time.
class dlgDatesWithEmployee : public Form {
public:
    dlgDatesWithEmployee();

    static void ShowWorkSummary();

private:
    bool mCancelled = true;

    DatePicker* txtFrom = new DatePicker(this, "txtFrom");
    DatePicker* txtTo = new DatePicker(this, "txtTo");
    CheckBox* chkShowDetails = new CheckBox(this, "chkShowDetails", "Show details");
    Button* cmdOK = new Button(this, "cmdOK", "OK");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::clients
