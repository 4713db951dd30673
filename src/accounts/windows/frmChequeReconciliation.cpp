#include "accounts/windows/frmChequeReconciliation.h"

#include "accounts/modCheques.h"
#include "platform/paper/windows/PrintGrid.h"

namespace duzo::accounts {

void frmChequeReconciliation::ShowYourself()
{
    auto& form = Instance<frmChequeReconciliation>();
    form.LoadChequesIntoGrid();
    form.ShowOrBringToFront();
}

frmChequeReconciliation::frmChequeReconciliation() : Form("frmChequeReconciliation", "Cheque reconciliation")
{
    grdCheques->SetColumns({
        {.heading = "Cheque No."},
        {.heading = "Supplier", .stretch = true},
        {.heading = "Date", .kind = ColumnKind::Date},
        {.heading = "Amount", .kind = ColumnKind::Amount, .width = 1320},
        {.heading = "Banked?", .kind = ColumnKind::Tick, .editable = true},
    });
    SetContents(Column{
        Hint(" Tick cheques that appear on your bank statement and click \"Cleared\"..."),
        grdCheques,
        Row{cmdPrintGrid, Stretch, cmdBank, cmdClose},
    });
    SetPreferredSize(680, 440);
    SetTabOrder({cmdPrintGrid, cmdBank, cmdClose});
    SetDefaultButton(cmdPrintGrid);
    SetCancelButton(cmdClose);

    OnClick(cmdPrintGrid, [this] { PrintGrid(*grdCheques, "Cheque reconciliation"); });
    OnClick(cmdBank, &frmChequeReconciliation::cmdBank_Click);
    OnClick(cmdClose, &frmChequeReconciliation::cmdClose_Click);
}

void frmChequeReconciliation::LoadChequesIntoGrid()
{
    grdCheques->Fill(ListOpenCheques(), [](const OpenCheque& cheque) {
        return GridRow{.key = cheque.purchase,
                       .cells = {cheque.number, cheque.supplier, cheque.written, cheque.amount, false}};
    });
}

void frmChequeReconciliation::cmdBank_Click()
{
    MarkChequesCleared(grdCheques->TickedKeys<PurchaseID>());
    Close();
}

void frmChequeReconciliation::cmdClose_Click()
{
    if (grdCheques->TickedRows().empty() ||
        Confirm("You've ticked one or more cheques! Do you want to quit without banking them?",
                kProgramTitle))
        Close();
}

} // namespace duzo::accounts
