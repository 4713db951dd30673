#include "quotes/windows/ClientDetailsFrame.h"

#include "core/windows/SuburbLists.h"
#include "platform/values/Text.h"

namespace duzo::quotes {

ClientDetailsFrame::ClientDetailsFrame(QWidget* parent) : Panel(parent, "fraClientDetails")
{
    const Fields fields{
        {"First name", txtFirstname},
        {"Surname", txtSurname},
        {"Display Name", txtDisplayName},
        {"Street no.", txtStreetNumber},
        {"Street", txtStreet},
        {"Suburb", cmbSuburb},
        {"Post code", Row{cmbPostcode, "Map", txtMap}},
        {"Phone no.", txtPhone},
        {"Email", txtEmail},
        {"Client notes", txtNotes},
    };
    SetContents(Group{"Personal details", fields});
    txtMap->setToolTip("Map reference of the address");

    LoadSuburbsIntoCombo(cmbSuburb, cmbPostcode, InUpperCase(ClientLocalities()));
    LinkPostCodeToSuburb(cmbSuburb, cmbPostcode);
    OnLostFocus(cmbSuburb, [this] { cmbSuburb->SetText(Trim(cmbSuburb->Text()).toUpper()); });
    OnGotFocus(txtNotes, [this] { txtNotes->selectAll(); });
}

void ClientDetailsFrame::Display(const ContactDetails& details)
{
    txtFirstname->SetText(details.firstName);
    txtSurname->SetText(details.surname);
    txtDisplayName->SetText(details.displayName);
    txtStreetNumber->SetText(details.streetNumber);
    txtStreet->SetText(details.street);
    cmbSuburb->SetText(details.suburb);
    cmbPostcode->SetText(details.postCode);
    txtMap->SetText(details.map);
    txtPhone->SetText(details.phone);
    txtEmail->SetText(details.email);
    txtNotes->SetText(details.notes);
    mLoaded = Details();
}

ContactDetails ClientDetailsFrame::Details() const
{
    return {.firstName = txtFirstname->Text(),
            .surname = txtSurname->Text(),
            .displayName = txtDisplayName->Text(),
            .streetNumber = txtStreetNumber->Text(),
            .street = txtStreet->Text(),
            .suburb = cmbSuburb->Text(),
            .postCode = cmbPostcode->Text(),
            .map = txtMap->Text(),
            .phone = txtPhone->Text(),
            .email = txtEmail->Text(),
            .notes = txtNotes->Text()};
}

void ClientDetailsFrame::BeginNewClient()
{
    Display({.firstName = "New quote..."});
    SetFocus(txtFirstname);
}

} // namespace duzo::quotes
