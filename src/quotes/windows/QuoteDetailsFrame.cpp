#include "quotes/windows/QuoteDetailsFrame.h"

#include "core/Choices.h"
#include "core/Globals.h"
#include "core/windows/TypedAmounts.h"

namespace duzo::quotes {
namespace {

constexpr auto kSelectAService = "Please select a service...";

} // namespace

QuoteDetailsFrame::QuoteDetailsFrame(QWidget* parent) : Panel(parent, "fraQuoteDetails")
{
    LayOut();
    LoadComboItems(cmbService, ServiceChoices());
    ShowNoQuote();

    // What is typed reaches its line at once: the mouse wheel turns the tabs without moving the focus.
    OnChange(tabServices, &QuoteDetailsFrame::ShowCurrentLine);
    OnClick(cmbService, &QuoteDetailsFrame::cmbService_Click);
    OnChange(txtPrice, &QuoteDetailsFrame::txtPrice_Change);
    OnValidate(txtPrice, &QuoteDetailsFrame::txtPrice_Validate);
    OnChange(txtServiceNotes, [this] { CurrentLine().notes = txtServiceNotes->Text(); });
    OnGotFocus(txtServiceNotes, [this] { txtServiceNotes->selectAll(); });
    OnClick(cmdAddAService, &QuoteDetailsFrame::cmdAddAService_Click);
    OnClick(cmdRemoveService, &QuoteDetailsFrame::cmdRemoveService_Click);
}

void QuoteDetailsFrame::LayOut()
{
    lblGSTInc->setText(gTaxName + " inclusive");
    fraService->With(Fields{
        {"Service", cmbService},
        {"Price", Row{txtPrice, lblGSTInc, Stretch}},
        {"Notes", txtServiceNotes},
    });
    const Column contents{
        Row{"Quote date", dtQuoteDate, Stretch},
        tabServices,
        Grow(fraService),
        Row{cmdAddAService, cmdRemoveService, Stretch},
    };
    SetContents(Group{"Quote details", contents});
}

void QuoteDetailsFrame::ShowNoQuote()
{
    ClearTabs();
    setEnabled(false);
}

void QuoteDetailsFrame::BeginNewQuote()
{
    ClearTabs();
    setEnabled(true);
    SetFocus(cmbService);
}

void QuoteDetailsFrame::Display(const Quote& quote)
{
    mQuoteID = quote.id;
    mServiceTabs = quote.lines;
    if (quote.day.isValid())
        dtQuoteDate->SetDate(quote.day);
    ShowTabs(tabServices->Current());
    setEnabled(true);
}

void QuoteDetailsFrame::NoteSaved(const Quote& saved)
{
    mQuoteID = saved.id;
    mServiceTabs = saved.lines;
}

void QuoteDetailsFrame::ClearTabs()
{
    mQuoteID = {};
    mServiceTabs.clear();
    ShowTabs(0);
    tabServices->SetCaption(0, "New services");
    txtPrice->SetText("0.00");
}

void QuoteDetailsFrame::ShowTabs(int current)
{
    if (mServiceTabs.empty())
        mServiceTabs.emplace_back();
    QStringList captions;
    for (const QuoteLine& line : mServiceTabs)
        captions << (line.serviceName.isEmpty() ? kSelectAService : line.serviceName);
    tabServices->SetCaptions(captions, std::min<int>(current, captions.size() - 1));
    ShowCurrentLine();
}

// The boxes' handlers run, and write back just what the line holds already.
void QuoteDetailsFrame::ShowCurrentLine()
{
    const QuoteLine& line = CurrentLine();
    SelectComboByItemData(cmbService, line.service);
    txtPrice->SetAmount(line.price);
    txtServiceNotes->SetText(line.notes);
}

void QuoteDetailsFrame::cmbService_Click()
{
    if (!cmbService->ListIndex())
        return;
    CurrentLine().service = cmbService->CurrentKey<ServiceID>();
    CurrentLine().serviceName = cmbService->Text();
    tabServices->SetCaption(tabServices->Current(), cmbService->Text());
}

void QuoteDetailsFrame::txtPrice_Change()
{
    if (const auto price = txtPrice->Amount())
        CurrentLine().price = *price;
}

bool QuoteDetailsFrame::txtPrice_Validate()
{
    ShowAsCurrency(txtPrice);
    return txtPrice->Amount().has_value();
}

void QuoteDetailsFrame::cmdAddAService_Click()
{
    if (mServiceTabs.size() == 1 && !cmbService->ListIndex()) {
        Inform(kSelectAService, kProgramTitle);
    } else {
        mServiceTabs.emplace_back();
        tabServices->Select(tabServices->addTab("New service..."));
    }
    SetFocus(cmbService);
}

void QuoteDetailsFrame::cmdRemoveService_Click()
{
    const int tab = tabServices->Current();
    DeleteQuoteLine(CurrentLine().id);
    mServiceTabs.erase(mServiceTabs.begin() + tab);
    ShowTabs(tab);
}

} // namespace duzo::quotes
