#include "billing/windows/frmInvoiceNotesSelection.h"

#include "billing/modInvoiceOptions.h"

namespace duzo::billing {

QString frmInvoiceNotesSelection::ShowYourself()
{
    frmInvoiceNotesSelection form;
    form.grdNotes->Fill(InvoiceNoteChoices(),
                        [](const QString& note) { return GridRow{.key = note, .cells = {note}}; });
    form.ShowModal();
    return form.mChosen;
}

frmInvoiceNotesSelection::frmInvoiceNotesSelection()
    : Form("frmInvoiceNotesSelection", "Invoice notes selection")
{
    auto* cmdSelect = new Button(this, "cmdSelect", "&Select");
    auto* cmdClose = new Button(this, "cmdClose", "&Cancel");
    SetContents(Column{
        Hint("You can select by double-clicking the list..."),
        grdNotes,
        Row{Stretch, cmdSelect, cmdClose},
    });
    SetPreferredSize(640, 380);
    SetDefaultButton(cmdSelect);
    SetCancelButton(cmdClose);
    OnClick(cmdSelect, &frmInvoiceNotesSelection::cmdSelect_Click);
    On(grdNotes->DblClick, &frmInvoiceNotesSelection::cmdSelect_Click);
    OnClick(cmdClose, &Form::Close);
}

void frmInvoiceNotesSelection::cmdSelect_Click()
{
    const auto note = grdNotes->CurrentKey<QString>();
    if (!note)
        return Refuse("Please select a note from the list");
    mChosen = *note;
    Close();
}

} // namespace duzo::billing
