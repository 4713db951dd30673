#pragma once

#include "core/Keys.h"
#include "platform/widgets/MonthList.h"
#include "platform/widgets/Widgets.h"

namespace duzo::diary {

/// Lists the jobs that a client is billed for, to attach those that are ticked to an invoice.
class frmListOfDuzo : public Form {
public:
    /// Returns when the window is closed.
    static void ShowYourself(ClientID payer, InvoiceID invoice);

private:
    frmListOfDuzo(ClientID payer, InvoiceID invoice);

    void cmdList_Click();
    void cmdAttachDuzoToInvoice_Click();

    ClientID mClientID;
    InvoiceID mInvoiceID;

    DatePicker* dtStartDate = new DatePicker(this, "dtStartDate");
    DatePicker* dtEndDate = new DatePicker(this, "dtEndDate");
    MonthList* cboMonth = new MonthList(this, "cboMonth", 2, dtStartDate, dtEndDate);
    Button* cmdList = new Button(this, "cmdList", "Load...");
    Grid* fgDuzo = new Grid(this, "fgDuzo");
    Button* cmdAttachDuzoToInvoice =
        new Button(this, "cmdAttachDuzoToInvoice", "Attach ticked jobs to the invoice");
    Button* cmdClose = new Button(this, "cmdClose", "&Close");
};

} // namespace duzo::diary
