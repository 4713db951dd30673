#pragma once

#include "core/windows/ExcludeTaxBox.h"
#include "quotes/windows/ClientDetailsFrame.h"
#include "quotes/windows/QuoteDetailsFrame.h"

namespace duzo::quotes {

/// Where quote clients are kept, and their quotes written, printed and taken up.
class frmCreateAQuote : public Form {
public:
    static void ShowYourself();
    frmCreateAQuote();

private:
    void LayOut();
    void LoadClientDetails();
    /// Leaves no quote loaded.
    void LoadExistingQuotes();
    QuoteRecords Entered() const;
    void Save();
    bool ConfirmMakingActive();

    void cmbClients_Click();
    void cmdAddQuote_Click();
    void cmdLoadQuote_Click();
    void cmdRemoveQuote_Click();
    void cmdMakeActive_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

    ClientID mClientID; ///< none when the next save adds a quote client

    ComboBox* cmbClients = new ComboBox(this, "cmbClients", {.typing = Typing::LimitToList, .chars = 40});
    Button* cmdAddQuote = new Button(this, "cmdAddQuote", "Add new Quote client");
    Button* cmdMakeActive = new Button(this, "cmdMakeActive", "Make this Quote client an Active client");

    Frame* fraExistingQuotes = new Frame(this, "fraExistingQuotes", "Existing quotes");
    Grid* fgExistingQuotes = new Grid(this, "fgExistingQuotes",
                                      {{.heading = "Quote date", .kind = ColumnKind::Date, .width = 2130},
                                       {.heading = "Quote description", .stretch = true}});
    Button* cmdAddNewQuote = new Button(this, "cmdAddNewQuote", "Add new quote");
    Button* cmdLoadQuote = new Button(this, "cmdLoadQuote", "Load quote");
    Button* cmdRemoveQuote = new Button(this, "cmdRemoveQuote", "Remove quote");
    Button* cmdRefreshList = new Button(this, "cmdRefreshList", "Refresh list");

    QuoteDetailsFrame* fraQuoteDetails = new QuoteDetailsFrame(this);
    ClientDetailsFrame* fraClientDetails = new ClientDetailsFrame(this);

    Button* cmdPrint = new Button(this, "cmdPrint", "Print Preview quote");
    ExcludeTaxBox* chkPricesExcludeGST = new ExcludeTaxBox(this, "Price excludes ", "chkPricesExcludeGST");
    Button* cmdSave = new Button(this, "cmdSave", "&Save");
    Button* cmdClose = new Button(this, "cmdClose", "&Close");
};

} // namespace duzo::quotes
