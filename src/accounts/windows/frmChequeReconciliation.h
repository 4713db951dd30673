#pragma once

#include "platform/widgets/Widgets.h"

namespace duzo::accounts {

/// The cheques written to suppliers that are not yet cleared; the user ticks those on the bank statement.
class frmChequeReconciliation : public Form {
public:
    /// Lists them anew, also when it is open already.
    static void ShowYourself();
    frmChequeReconciliation();

private:
    void LoadChequesIntoGrid();
    void cmdBank_Click();
    void cmdClose_Click();

    Grid* grdCheques = new Grid(this, "grdCheques");
    Button* cmdPrintGrid = new Button(this, "cmdPrintGrid", "Print");
    Button* cmdBank = new Button(this, "cmdBank", "Cleared", "Record the ticked cheques as being cleared");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::accounts
