#include "billing/windows/frmTermsOfTrade.h"

#include "billing/modInvoiceOptions.h"

namespace duzo::billing {

void frmTermsOfTrade::ShowYourself()
{
    frmTermsOfTrade form;
    form.Edit(TermsOfTrade());
}

frmTermsOfTrade::frmTermsOfTrade() : NoteEditor("frmTermsOfTrade", "Terms Of Trade", "Clear &Text")
{
    SetContents(Column{
        Hint("Note: The word [AMOUNT] is being replaced by the Actual Amount when the invoice is printed."),
        txtNotes,
        ButtonRow(),
    });
}

void frmTermsOfTrade::Save()
{
    SaveTermsOfTrade(txtNotes->Text());
}

} // namespace duzo::billing
