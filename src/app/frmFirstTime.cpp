#include "app/frmFirstTime.h"

#include "app/frmFirstTime_PortData.h"
#include "core/Options.h"
#include "import/modCleanUp.h"
#include "import/windows/frmConvK12RK1.h"
#include "import/windows/frmInitialSetup_ClientDetails.h"
#include "import/windows/frmInitialSetup_Schedules.h"
#include "setup/windows/frmBusinessDetails.h"
#include "setup/windows/frmEmployees.h"
#include "setup/windows/frmGeneralLedgerAccounts.h"
#include "setup/windows/frmMiscellaneousSettings.h"
#include "setup/windows/frmServices.h"

namespace duzo {
namespace {

constexpr auto kSection = "PRE_DATABASE";
constexpr auto kFinishedKey = "RAN_INITIAL_SETUP_8";

void OfferConversion()
{
    if (frmFirstTime_PortData::GetDataFile() == DataSource::KestrosOne)
        importing::frmConvK12RK1::DoYourStuff();
}

} // namespace

bool frmFirstTime::WasFinished()
{
    return ReadIni(kSection, kFinishedKey) == "1";
}

void frmFirstTime::ShowYourself()
{
    if (!importing::HasClients() && importing::frmConvK12RK1::FindsOldData())
        OfferConversion();
    frmFirstTime().ShowModal();
}

frmFirstTime::frmFirstTime() : Form("frmFirstTime", "Getting started")
{
    using namespace setup;
    SetContents(Column{
        new Label(this, "lblHeading", "Welcome to Kestro's Duzo", LabelStyle::Title),
        Hint("A few steps describe your business. What you enter can be changed later from the menus."),
        Gap,
        Fields{
            {Step("cmdPortData", "Earlier &records", OfferConversion),
             "Bring your records along from Kestro's One; if you have any, do this first"},
            {Step("cmdBusinessDetails", "&Business details", frmBusinessDetails::ShowYourself),
             "Your name, address and numbers, as invoices show them"},
            {Step("cmdLedgerAccounts", "Ledger &accounts", frmGeneralLedgerAccounts::ShowYourself),
             "The headings under which money in and out is reported"},
            {Step("cmdServices", "&Services", frmServices::ShowYourself), "The kinds of work that you do"},
            {Step("cmdEmployees", "&Employees", frmEmployees::ShowYourself),
             "The people to whom jobs are given"},
            {Step("cmdOptions", "&Options", frmMiscellaneousSettings::ShowYourself),
             "The tax rate, invoice numbers, and how far ahead jobs are scheduled"},
            {Step("cmdClientDetails", "&Client details",
                  importing::frmInitialSetup_ClientDetails::ShowYourself),
             "Correct errors in client's names, addresses etc..."},
            {Step("cmdClientSchedules", "Client sc&hedules",
                  importing::frmInitialSetup_Schedules::ShowYourself),
             "Specify client's schedule information"},
        },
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
