#include "quotes/windows/frmCreateAQuote.h"

#include "core/Choices.h"
#include "core/windows/Navigator.h"
#include "core/windows/Questions.h"
#include "core/windows/Refusals.h"

namespace duzo::quotes {

void frmCreateAQuote::ShowYourself()
{
    Instance<frmCreateAQuote>().ShowOrBringToFront();
}

frmCreateAQuote::frmCreateAQuote() : Form("frmCreateAQuote", "Quotes")
{
    LayOut();
    LoadComboItems(cmbClients, ClientChoices());
    ClearFormDataChanged(this);
    // A price that cannot be left must not keep the window from closing.
    cmdClose->CausesValidation = false;

    OnClick(cmbClients, &frmCreateAQuote::cmbClients_Click);
    OnClick(cmdAddQuote, &frmCreateAQuote::cmdAddQuote_Click);
    OnClick(cmdMakeActive, &frmCreateAQuote::cmdMakeActive_Click);
    OnClick(fgExistingQuotes, &frmCreateAQuote::cmdLoadQuote_Click);
    OnClick(cmdAddNewQuote, [this] { fraQuoteDetails->BeginNewQuote(); });
    OnClick(cmdLoadQuote, &frmCreateAQuote::cmdLoadQuote_Click);
    OnClick(cmdRemoveQuote, &frmCreateAQuote::cmdRemoveQuote_Click);
    OnClick(cmdRefreshList, &frmCreateAQuote::LoadExistingQuotes);
    OnClick(cmdPrint, &frmCreateAQuote::cmdPrint_Click);
    OnClick(cmdSave, &frmCreateAQuote::Save);
    OnClick(cmdClose, &frmCreateAQuote::cmdClose_Click);
}

void frmCreateAQuote::LayOut()
{
    fraExistingQuotes->With(Column{
        fgExistingQuotes,
        Row{cmdAddNewQuote, cmdLoadQuote, cmdRemoveQuote, Stretch, cmdRefreshList},
    });
    SetContents(Column{
        Row{"Client", cmbClients, cmdAddQuote, cmdMakeActive, Stretch},
        Grow(Row{Grow(Column{Grow(fraExistingQuotes), Grow(fraQuoteDetails)}, 3), Gap,
                 Grow(fraClientDetails, 2)}),
        Row{cmdPrint, chkPricesExcludeGST, Stretch, cmdSave, cmdClose},
    });
    cmdMakeActive->hide();
    FillMDIClient();
}

void frmCreateAQuote::LoadClientDetails()
{
    if (const auto details = FindContactDetails(mClientID)) {
        fraClientDetails->Display(*details);
        cmdMakeActive->setVisible(IsQuoteClient(mClientID));
    }
}

void frmCreateAQuote::LoadExistingQuotes()
{
    fgExistingQuotes->Fill(QuotesOf(mClientID), [](const QuoteSummary& quote) {
        return GridRow{.key = quote.id, .cells = {quote.written, quote.description}};
    });
    fraQuoteDetails->ShowNoQuote();
}

QuoteRecords frmCreateAQuote::Entered() const
{
    return {mClientID, fraClientDetails->Details(), fraClientDetails->Loaded(), fraQuoteDetails->Entered()};
}

void frmCreateAQuote::Save()
{
    const QuoteRecords saved = SaveRecords(Entered());
    fraClientDetails->Display(saved.details);
    fraQuoteDetails->NoteSaved(saved.quote);
    if (saved.client != mClientID) {
        LoadComboItems(cmbClients, ClientChoices());
        SelectComboByItemData(cmbClients, saved.client);
    }
    ClearFormDataChanged(this);
    Navigate().RefreshClient(mClientID);
}

void frmCreateAQuote::cmbClients_Click()
{
    mClientID = cmbClients->CurrentKey<ClientID>();
    LoadClientDetails();
    LoadExistingQuotes();
    ClearFormDataChanged(this);
}

void frmCreateAQuote::cmdAddQuote_Click()
{
    cmbClients->Select(std::nullopt);
    mClientID = {};
    LoadExistingQuotes();
    fraClientDetails->BeginNewClient();
}

void frmCreateAQuote::cmdLoadQuote_Click()
{
    if (const auto quote = FindQuote(fgExistingQuotes->CurrentKey<QuoteID>().value_or(QuoteID())))
        fraQuoteDetails->Display(*quote);
}

void frmCreateAQuote::cmdRemoveQuote_Click()
{
    const QuoteID quote = fraQuoteDetails->LoadedQuote();
    if (!quote)
        return Refuse("Please load the quote first before removing it to make sure that you're removing the "
                      "correct quote.");
    if (!Confirm("Are you sure you want to remove the selected quote."))
        return;
    DeleteQuote(quote);
    LoadExistingQuotes();
    ClearFormDataChanged(this);
}

bool frmCreateAQuote::ConfirmMakingActive()
{
    if (!fraQuoteDetails->LoadedQuote() &&
        !Confirm("You did not select a quote to be made as client services. Do you want to continue?"))
        return false;
    return Confirm(
        "This will make " + cmbClients->Text() +
        " an Active client. \n\n"
        "WARNING: This will also delete existing services and will be replaced by the loaded quote "
        "services!\n\n"
        "Do you want to continue?");
}

void frmCreateAQuote::cmdMakeActive_Click()
{
    if (!RequireChoice(cmbClients, "Please select a client.") || !ConfirmMakingActive())
        return;
    fraClientDetails->Display(MakeClientActive(Entered()).details);
    fgExistingQuotes->Clear();
    fraQuoteDetails->ShowNoQuote();
    ClearFormDataChanged(this);
    Navigate().RefreshClient(mClientID);
    Inform("Please check all the client details in the Client screen as well as its schedule.");
}

void frmCreateAQuote::cmdPrint_Click()
{
    if (!fraQuoteDetails->LoadedQuote())
        return Refuse("Please select and load a quote to print.", cmdLoadQuote);
    Save();
    Navigate().PrintQuote(cmbClients->Text(), fraQuoteDetails->LoadedQuote(), mClientID,
                          chkPricesExcludeGST->Chosen());
}

void frmCreateAQuote::cmdClose_Click()
{
    if (!FormDataChanged(this) || ConfirmClosingUnsaved(kProgramTitle))
        Close();
}

} // namespace duzo::quotes
