#pragma once

#include "clients/modClientHistory.h"
#include "clients/modClients.h"
#include "platform/widgets/Widgets.h"

namespace duzo::clients {

class BillingPage;
class DetailsPage;
class FutureJobsPage;
class InvoicesPage;
class PastJobsPage;
class PaymentsPage;
class ServicesPage;
class SitesPage;

/// One client's record: its details on the left, and a page for each side of it on the right.
/// Any number can be open at once, also on the same client.
class frmClients : public Form {
public:
    frmClients();

    /// Opens a further window on the client.
    static void Open(ClientID client);
    /// Shows the client in the one window that lists share, in place of whatever that held.
    static void OpenShared(ClientID client);
    /// Makes a blank client, and opens a window on it.
    static void AddClient();
    /// Has the windows that are open on the client load it anew, but for those with unsaved edits.
    static void Refresh(ClientID client);
    /// Has every open window list its future and past jobs anew.
    static void RefreshAllJobs();

    /// With no client, the first save makes one.
    void ShowYourself(ClientID client);

    // For the pages. What these tell is what the window shows, saved or not.

    ClientID CurrentClient() const { return mClientID; }
    ClientID BillingClient() const;
    QString DisplayName() const;
    JobsOf WhoseJobs() const;
    bool ListsPayments() const;

    void NoteDataChanged() { mDataChanged = true; }
    /// The first step of opening an editor: offers to save changed details. False when the user declines.
    bool SaveChangesFirst();
    void RecreateSchedule();
    /// Drops the billing choices that were not saved.
    void LoadBillingDetails();
    /// Leaves them alone.
    void LoadAmountOwing();
    void LoadInvoices();
    /// Opens the editor, on a new invoice when none is given, and shows what it has saved.
    void OpenInvoice(InvoiceID invoice);

private:
    void LayOut();
    void LoadAllClientInformation();
    void LoadJobs();
    void ShowDisplayName();
    void FollowStatus();

    /// What the fields hold; nothing, after a message, when that cannot be saved.
    std::optional<Client> ClientToSave();
    bool IsEdited() const;

    void cmdSave_Click();
    void cmdClose_Click();

    ClientID mClientID;
    /// The personal or billing details were edited, and not saved since.
    bool mDataChanged = false;
    bool mIsShared = false;

    DetailsPage* mDetails;
    ServicesPage* fraSchedule;
    BillingPage* mBilling;
    FutureJobsPage* fraFutureDuzo;
    PastJobsPage* fraPastDuzo;
    InvoicesPage* fraPreviousInvoices;
    PaymentsPage* fraPayments;
    SitesPage* mSites;
    Tabs* tabs = new Tabs(this, "tabs");
    Label* lblPaymentNote = new Label(
        this, "lblPaymentNote", "To add payments, please refer to the billed client...", LabelStyle::Warning);
    Button* cmdReloadClientScreen = new Button(this, "cmdReloadClientScreen", "Refresh screen",
                                               "This reloads all the information on this screen");
    Button* cmdSave = new Button(this, "cmdSave", "&Save");
    Button* cmdClose = new Button(this, "cmdClose", "&Close");
};

} // namespace duzo::clients
