#include "app/frmFirstTime.h"

#include "core/Options.h"
#include "setup/windows/frmBusinessDetails.h"
#include "setup/windows/frmEmployees.h"
#include "setup/windows/frmGeneralLedgerAccounts.h"
#include "setup/windows/frmMiscellaneousSettings.h"
#include "setup/windows/frmServices.h"

namespace duzo {
namespace {

constexpr auto kSection = "PRE_DATABASE";
constexpr auto kFinishedKey = "RAN_INITIAL_SETUP_8";

} // namespace

bool frmFirstTime::WasFinished()
{
    return ReadIni(kSection, kFinishedKey) == "1";
}

void frmFirstTime::ShowYourself()
{
    frmFirstTime().ShowModal();
}

frmFirstTime::frmFirstTime() : Form("frmFirstTime", "Getting started")
{
    using namespace setup;
    SetContents(Column{
        new Label(this, "lblHeading", "Welcome to Kestro's Duzo", LabelStyle::Title),
        Hint("A few steps describe your business. All of them can be changed later from the menus."),
        Gap,
        Fields{
            {Step("cmdBusinessDetails", "&Business details", frmBusinessDetails::ShowYourself),
             "Your name, address and numbers, as invoices show them"},
            {Step("cmdLedgerAccounts", "Ledger &accounts", frmGeneralLedgerAccounts::ShowYourself),
             "The headings under which money in and out is reported"},
            {Step("cmdServices", "&Services", frmServices::ShowYourself), "The kinds of work that you do"},
            {Step("cmdEmployees", "&Employees", frmEmployees::ShowYourself),
             "The people to whom jobs are given"},
            {Step("cmdOptions", "&Options", frmMiscellaneousSettings::ShowYourself),
             "The tax rate, invoice numbers, and how far ahead jobs are scheduled"},
        },
        Gap,
        Stretch,
        Row{Stretch, cmdFinish, cmdLater},
    });
    SetDefaultButton(cmdFinish);
    SetCancelButton(cmdLater);
    OnClick(cmdFinish, &frmFirstTime::cmdFinish_Click);
    OnClick(cmdLater, &Form::Close);
}

Button* frmFirstTime::Step(const QString& name, const QString& caption, std::function<void()> open)
{
    auto* button = new Button(this, name, caption);
    OnClick(button, std::move(open));
    return button;
}

void frmFirstTime::cmdFinish_Click()
{
    WriteIni(kSection, kFinishedKey, "1");
    Close();
}

} // namespace duzo
