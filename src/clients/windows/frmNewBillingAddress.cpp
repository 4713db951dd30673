#include "clients/windows/frmNewBillingAddress.h"

#include "core/Globals.h"
#include "core/windows/Questions.h"
#include "platform/values/Text.h"

namespace duzo::clients {

frmNewBillingAddress::frmNewBillingAddress() : Form("frmNewBillingAddress", "New billing address")
{
    SetContents(Column{
        Fields{
            {"First name", txtFirstName, "Surname", Row{txtSurname, cmdUpdateBillingName}},
            {"Billing name", txtBillingName},
            {"Street no.", txtStreetNumber, "Street", txtStreet},
            {"Suburb", cboSuburb, "Post code", cboPostCode},
            {"Phone 1", txtPhone1, "Phone 2", txtPhone2},
            {"Email", txtEmail, "Fax", txtFax},
            {"Notes", txtNotes},
            {"Statement type", cmbStatementType},
        },
        Row{Stretch, cmdSave, cmdCancel},
    });
    SetDefaultButton(cmdSave);
    SetCancelButton(cmdCancel);
    OnClick(cboSuburb, &frmNewBillingAddress::cboSuburb_Click);
    OnLostFocus(cboSuburb, [this] { cboSuburb->SetText(cboSuburb->Text().toUpper()); });
    OnClick(cmdSave, &frmNewBillingAddress::cmdSave_Click);
    OnClick(cmdCancel, &frmNewBillingAddress::cmdCancel_Click);
}

ClientID frmNewBillingAddress::ShowYourself()
{
    LoadComboItems(cmbStatementType, gStatementTypes);
    LoadSuburbsIntoCombo();
    ShowModal();
    return mNewClientID;
}

void frmNewBillingAddress::LoadSuburbsIntoCombo()
{
    mLocalities = InUpperCase(ClientLocalities());
    QStringList suburbs;
    for (const Locality& locality : mLocalities)
        suburbs << locality.suburb;
    LoadComboItems(cboSuburb, suburbs);
}

PersonalDetails frmNewBillingAddress::Details() const
{
    return {.displayName = txtBillingName->Text(),
            .firstName = txtFirstName->Text(),
            .surname = txtSurname->Text(),
            .streetNumber = txtStreetNumber->Text(),
            .street = txtStreet->Text(),
            .suburb = cboSuburb->Text(),
            .postCode = cboPostCode->Text(),
            .phone1 = txtPhone1->Text(),
            .phone2 = txtPhone2->Text(),
            .fax = txtFax->Text(),
            .email = txtEmail->Text(),
            .diaryNotes = txtNotes->Text()};
}

void frmNewBillingAddress::cboSuburb_Click()
{
    if (const auto item = cboSuburb->ListIndex())
        cboPostCode->SetText(mLocalities.at(*item).postCode);
}

void frmNewBillingAddress::cmdSave_Click()
{
    if (Trim(txtBillingName->Text()).isEmpty())
        return Refuse("Please enter the billing name.", txtBillingName);
    if (!cmbStatementType->ListIndex())
        return Refuse("Please select the statement type.", cmbStatementType);
    mNewClientID = AddBillingAddress(Details(), cmbStatementType->Text());
    Close();
}

void frmNewBillingAddress::cmdCancel_Click()
{
    if (!FormDataChanged(this) || ConfirmClosingUnsaved(kProgramTitle))
        Close();
}

} // namespace duzo::clients
