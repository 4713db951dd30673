#include "clients/windows/frmClients.h"

#include "clients/windows/BillingPage.h"
#include "clients/windows/DetailsPage.h"
#include "clients/windows/FutureJobsPage.h"
#include "clients/windows/InvoicesPage.h"
#include "clients/windows/PastJobsPage.h"
#include "clients/windows/PaymentsPage.h"
#include "clients/windows/ServicesPage.h"
#include "clients/windows/SitesPage.h"
#include "core/Balances.h"
#include "core/Statuses.h"
#include "core/windows/Navigator.h"
#include "core/windows/Questions.h"
#include "platform/values/Text.h"

#include <QScopedValueRollback>

namespace duzo::clients {

frmClients::frmClients()
    : Form("frmClients", "Client"), mDetails(new DetailsPage(*this)), fraSchedule(new ServicesPage(*this)),
      mBilling(new BillingPage(*this)), fraFutureDuzo(new FutureJobsPage(*this)),
      fraPastDuzo(new PastJobsPage(*this)), fraPreviousInvoices(new InvoicesPage(*this)),
      fraPayments(new PaymentsPage(*this)), mSites(new SitesPage(*this))
{
    LayOut();
    On(mDetails->DisplayNameChanged, &frmClients::ShowDisplayName);
    On(mDetails->StatusChosen, &frmClients::FollowStatus);
    On(mBilling->TargetChanged, &frmClients::FollowStatus);
    OnClick(cmdReloadClientScreen, &frmClients::LoadAllClientInformation);
    OnClick(cmdSave, &frmClients::cmdSave_Click);
    OnClick(cmdClose, &frmClients::cmdClose_Click);
}

void frmClients::LayOut()
{
    tabs->AddPage("Services && Scheduling", Grow(fraSchedule))
        ->AddPage("Billing details", Grow(mBilling))
        ->AddPage("Future Duzo", fraFutureDuzo)
        ->AddPage("Past jobs", fraPastDuzo)
        ->AddPage("Previous invoices", fraPreviousInvoices)
        ->AddPage("Payments / Adjustment", Column{lblPaymentNote, fraPayments})
        ->AddPage("Attached client(s)", mSites);
    // The buttons stand under the pages, so that the personal details have the window's whole height.
    SetContents(Row{
        Grow(mDetails, 3),
        Gap,
        Grow(Column{Grow(tabs), Row{cmdReloadClientScreen, Stretch, cmdSave, cmdClose}}, 8),
    });
    FillMDIClient();
}

void frmClients::Open(ClientID client)
{
    Load<frmClients>().ShowYourself(client);
}

void frmClients::OpenShared(ClientID client)
{
    const auto windows = LoadedWindows<frmClients>();
    const auto shared = std::ranges::find_if(windows, &frmClients::mIsShared);
    frmClients& window = shared != windows.end() ? **shared : Load<frmClients>();
    window.mIsShared = true;
    window.ShowYourself(client);
}

void frmClients::AddClient()
{
    const ClientID client = AddBlankClient();
    frmClients& window = Load<frmClients>();
    window.ShowYourself(client);
    // In the status list, which comes first, the typing of a name would choose another status.
    window.mDetails->GoToName();
}

void frmClients::Refresh(ClientID client)
{
    for (frmClients* window : LoadedWindows<frmClients>()) {
        if (window->mClientID != client || window->IsEdited())
            continue;
        window->LoadAllClientInformation();
        ClearFormDataChanged(window);
    }
}

void frmClients::RefreshAllJobs()
{
    for (frmClients* window : LoadedWindows<frmClients>())
        window->LoadJobs();
}

void frmClients::ShowYourself(ClientID client)
{
    mClientID = client;
    mDetails->LoadLists();
    fraSchedule->LoadLists();
    mBilling->LoadLists();
    fraPayments->LoadLists();
    LoadAllClientInformation();
    tabs->Select(0);
    ClearFormDataChanged(this);
    ShowOrBringToFront();
}

void frmClients::LoadAllClientInformation()
{
    const Client blank{.personal = {.status = mClientID ? QString() : ClientStatus::Active}};
    const Client client = FindClient(mClientID).value_or(blank);
    mDetails->LoadClientDetails(client.personal);
    mBilling->ShowOptions(client.options);
    fraSchedule->LoadClientServicesIntoArray();
    LoadBillingDetails();
    LoadJobs();
    fraPayments->LoadPayments();
    mSites->LoadSites();
    tabs->setEnabled(bool(mClientID));
    FollowStatus();
    mDataChanged = false;
}

void frmClients::LoadJobs()
{
    fraFutureDuzo->LoadFutureDuzo();
    fraPastDuzo->LoadPastDuzo();
}

void frmClients::LoadBillingDetails()
{
    const QScopedValueRollback noEdit(mDataChanged);
    if (const auto client = FindClient(mClientID))
        mBilling->ShowBillingDetails(client->billing);
    mBilling->ShowSampleAddress(BillingAddressOf(mDetails->Details()));
    LoadAmountOwing();
}

void frmClients::LoadAmountOwing()
{
    const QScopedValueRollback noEdit(mDataChanged);
    RecomputeAmountOwing(mClientID);
    const auto client = FindClient(mClientID);
    mBilling->ShowAmountOwing(AmountOwing(mClientID), client ? client->billing.debtorSince : QDate());
}

void frmClients::LoadInvoices()
{
    fraPreviousInvoices->LoadInvoices();
}

// Saving an invoice also stores its payer's invoicing options, which the next save here must not undo.
void frmClients::OpenInvoice(InvoiceID invoice)
{
    const auto before = FindClient(mClientID);
    Navigate().OpenInvoice(invoice, BillingClient(), {});
    if (const auto after = FindClient(mClientID); before && after)
        mBilling->ShowChangedOptions(before->options, after->options);
    LoadInvoices();
}

void frmClients::ShowDisplayName()
{
    setWindowTitle("Client: " + DisplayName());
    mBilling->ShowSampleAddress(BillingAddressOf(mDetails->Details()));
}

void frmClients::FollowStatus()
{
    const QString status = mDetails->Details().status;
    const bool billedElsewhere = SameText(status, ClientStatus::Active) && mBilling->BillsAnotherAddress();
    fraSchedule->setEnabled(!SameText(status, ClientStatus::BillingAddress));
    fraPreviousInvoices->setEnabled(!billedElsewhere);
    fraPayments->setEnabled(!billedElsewhere);
    lblPaymentNote->setVisible(billedElsewhere);
}

ClientID frmClients::BillingClient() const
{
    return mBilling->Details().payer;
}

QString frmClients::DisplayName() const
{
    return mDetails->Details().displayName;
}

JobsOf frmClients::WhoseJobs() const
{
    return mDetails->Details().status == ClientStatus::BillingAddress ? JobsOf::BillingGroup : JobsOf::Client;
}

bool frmClients::ListsPayments() const
{
    return !fraPayments->IsEmpty();
}

std::optional<Client> frmClients::ClientToSave()
{
    if (!mDetails->OKToSave() || !mBilling->OKToSave())
        return std::nullopt;
    return Client{mClientID, mDetails->Details(), mBilling->Details(), mBilling->Options()};
}

bool frmClients::SaveChangesFirst()
{
    if (!mDataChanged)
        return true;
    if (!Confirm("Personal information has changed. The details need to be saved first. Continue?",
                 kProgramTitle))
        return false;
    if (const auto client = ClientToSave()) {
        SaveClient(*client);
        mDataChanged = false;
    }
    return true;
}

void frmClients::RecreateSchedule()
{
    const auto client = ClientToSave();
    const BusyPointer busy;
    RescheduleClient(mClientID, client, fraSchedule->Services());
    if (client)
        mDataChanged = false;
    fraFutureDuzo->LoadFutureDuzo();
}

void frmClients::cmdSave_Click()
{
    const auto client = ClientToSave();
    if (!client)
        return;
    mClientID = SaveClientAndServices(*client, fraSchedule->Services());
    LoadAllClientInformation();
    ClearFormDataChanged(this);
}

bool frmClients::IsEdited() const
{
    return mDataChanged || FormDataChanged(mDetails) || FormDataChanged(fraSchedule) ||
           FormDataChanged(mBilling);
}

void frmClients::cmdClose_Click()
{
    if (!IsEdited() || ConfirmClosingUnsaved(kProgramTitle))
        Close();
}

} // namespace duzo::clients
