#pragma once

#include "clients/windows/BillingNameButton.h"
#include "clients/windows/ClientPage.h"

namespace duzo::clients {

/// The client's status, names, address, telephones and notes.
class DetailsPage : public ClientPage {
public:
    explicit DetailsPage(frmClients& window);

    void LoadLists();
    void LoadClientDetails(const PersonalDetails& details);
    PersonalDetails Details() const;
    /// Says what is missing, and goes there.
    bool OKToSave();
    void GoToName() { SetFocus(txtFirstname); }

    Event<void()> StatusChosen{this, "StatusChosen"};
    Event<void()> DisplayNameChanged{this, "DisplayNameChanged"};

private:
    void LayOut();
    void ColourStatus();
    void cmbStatus_Click();

    static constexpr TextOptions kPhone{.maxLength = 15};

    ComboBox* cmbStatus = new ComboBox(this, "cmbStatus", {.typing = Typing::LimitToList});
    TextBox* txtFirstname = new TextBox(this, "txtFirstname");
    TextBox* txtSurname = new TextBox(this, "txtSurname");
    TextBox* txtDisplayName = new TextBox(this, "txtDisplayName");
    Button* cmdUpdateBillingName = new BillingNameButton(this, txtFirstname, txtSurname, txtDisplayName);
    TextBox* txtStreetNumber = new TextBox(this, "txtStreetNumber");
    TextBox* txtStreet = new TextBox(this, "txtStreet");
    ComboBox* cmbSuburb = new ComboBox(this, "cmbSuburb", {.typing = Typing::Complete});
    ComboBox* cmbPostcode = new ComboBox(this, "cmbPostcode", {.typing = Typing::Free, .chars = 5});
    TextBox* txtMap = new TextBox(this, "txtMap");
    TextBox* txtPhone1 = new TextBox(this, "txtPhone1", kPhone);
    TextBox* txtPhone2 = new TextBox(this, "txtPhone2", kPhone);
    TextBox* txtEmail = new TextBox(this, "txtEmail");
    TextBox* txtFax = new TextBox(this, "txtFax");
    MemoBox* txtGeneralNotes = new MemoBox(this, "txtGeneralNotes");
    MemoBox* txtPrivateNotes = new MemoBox(this, "txtPrivateNotes");
};

} // namespace duzo::clients
