#pragma once

#include "core/Keys.h"
#include "platform/widgets/Widgets.h"

namespace duzo::diary {

/// Prices the ticked jobs of a client from one monthly amount.
class frmSetJobPricesForMonthly : public Form {
public:
    /// Returns when the window is closed.
    static void LoadDuzoForThisClient(ClientID client, const QString& name);

private:
    explicit frmSetJobPricesForMonthly(ClientID client);

    bool txtAmount_Validate();
    void cmdList_Click();
    void cdmStart_Click();

    ClientID mClientID;

    TextBox* txtClient = new TextBox(this, "txtClient", {.readOnly = true});
    DatePicker* dtFrom = new DatePicker(this, "dtFrom");
    DatePicker* dtTo = new DatePicker(this, "dtTo");
    Button* cmdList = new Button(this, "cmdList", "Load jobs...", "Click to list the jobs");
    Grid* fgDuzo = new Grid(this, "fgDuzo");
    CheckBox* chkTickUntickAll = new CheckBox(this, "chkTickUntickAll", "Tick/Untick all");
    AmountBox* txtAmount = new AmountBox(this, "txtAmount");
    Button* cdmStart = new Button(this, "cdmStart", "Start");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::diary
