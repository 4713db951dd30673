#pragma once

#include "platform/widgets/Widgets.h"
#include "quotes/modQuotes.h"

namespace duzo::quotes {

/// The quote being edited: its date, and a tab for each line over one set of boxes.
/// Edits wait here for a save; only the removal of a line is written at once.
class QuoteDetailsFrame : public Panel {
public:
    explicit QuoteDetailsFrame(QWidget* parent);

    // The three states. Each drops the edits that were not saved; the first two keep the date.

    /// Empty, and switched off.
    void ShowNoQuote();
    void BeginNewQuote();
    void Display(const Quote& quote);

    /// None unless a stored quote is shown.
    QuoteID LoadedQuote() const { return mQuoteID; }
    Quote Entered() const { return {mQuoteID, dtQuoteDate->Date(), mServiceTabs}; }
    /// Takes over the keys that a save has given to what was entered.
    void NoteSaved(const Quote& saved);

private:
    void LayOut();
    void ClearTabs();
    void ShowTabs(int current);
    void ShowCurrentLine();
    QuoteLine& CurrentLine() { return mServiceTabs.at(tabServices->Current()); }

    void cmbService_Click();
    void txtPrice_Change();
    bool txtPrice_Validate();
    void cmdAddAService_Click();
    void cmdRemoveService_Click();

    QuoteID mQuoteID;
    std::vector<QuoteLine> mServiceTabs; ///< one for each tab, and never none

    DatePicker* dtQuoteDate = new DatePicker(this, "dtQuoteDate");
    TabStrip* tabServices = new TabStrip(this, "tabServices");
    Frame* fraService = new Frame(this, "fraService");
    ComboBox* cmbService = new ComboBox(this, "cmbService", {.typing = Typing::LimitToList});
    AmountBox* txtPrice = new AmountBox(this, "txtPrice");
    Label* lblGSTInc = new Label(this, "lblGSTInc");
    MemoBox* txtServiceNotes = new MemoBox(this, "txtServiceNotes");
    Button* cmdAddAService = new Button(this, "cmdAddAService", "Add service");
    Button* cmdRemoveService = new Button(this, "cmdRemoveService", "Remove service");
};

} // namespace duzo::quotes
