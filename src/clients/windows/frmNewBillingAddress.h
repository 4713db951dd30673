#pragma once

#include "clients/modClients.h"
#include "clients/windows/BillingNameButton.h"
#include "core/Localities.h"

namespace duzo::clients {

/// Makes an address that only receives bills.
class frmNewBillingAddress : public Form {
public:
    frmNewBillingAddress();

    /// Waits, and gives the new row; none when the user did not save.
    ClientID ShowYourself();

private:
    void LoadSuburbsIntoCombo();
    PersonalDetails Details() const;

    void cboSuburb_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    ClientID mNewClientID;
    /// One for each item of the suburb list.
    std::vector<Locality> mLocalities;

    TextBox* txtFirstName = new TextBox(this, "txtFirstName");
    TextBox* txtSurname = new TextBox(this, "txtSurname");
    TextBox* txtBillingName = new TextBox(this, "txtBillingName");
    Button* cmdUpdateBillingName = new BillingNameButton(this, txtFirstName, txtSurname, txtBillingName);
    TextBox* txtStreetNumber = new TextBox(this, "txtStreetNumber");
    TextBox* txtStreet = new TextBox(this, "txtStreet");
    ComboBox* cboSuburb = new ComboBox(this, "cboSuburb", {.typing = Typing::Complete});
    TextBox* cboPostCode = new TextBox(this, "cboPostCode", {.chars = 7});
    TextBox* txtPhone1 = new TextBox(this, "txtPhone1");
    TextBox* txtPhone2 = new TextBox(this, "txtPhone2");
    TextBox* txtEmail = new TextBox(this, "txtEmail");
    TextBox* txtFax = new TextBox(this, "txtFax");
    TextBox* txtNotes = new TextBox(this, "txtNotes");
    ComboBox* cmbStatementType =
        new ComboBox(this, "cmbStatementType", {.typing = Typing::LimitToList, .chars = 12});
    Button* cmdSave = new Button(this, "cmdSave", "&Save");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
};

} // namespace duzo::clients
