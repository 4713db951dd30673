#include "clients/windows/DetailsPage.h"

#include "clients/modClientLists.h"
#include "core/Statuses.h"
#include "core/windows/SuburbLists.h"
#include "platform/values/Text.h"

namespace duzo::clients {
namespace {

QColor ColourOfStatus(const QString& status)
{
    static const std::map<QString, QColor> colours{{ClientStatus::Active, RowColour::kGreen},
                                                   {ClientStatus::BillingAddress, RowColour::kCyan},
                                                   {ClientStatus::Cancelled, RowColour::kRed},
                                                   {ClientStatus::BadDebtor, RowColour::kBlue}};
    return colours.contains(status) ? colours.at(status) : RowColour::kNone;
}

} // namespace

DetailsPage::DetailsPage(frmClients& window) : ClientPage(window, "fraDetails")
{
    LayOut();
    LoadComboItems(cmbStatus, StatusChoices());
    LinkPostCodeToSuburb(cmbSuburb, cmbPostcode);
    OnClick(cmbStatus, &DetailsPage::cmbStatus_Click);
    OnChange(txtDisplayName, [this] { DisplayNameChanged.Raise(); });
    for (Input* field : std::initializer_list<Input*>{
             txtFirstname, txtSurname, txtDisplayName, txtStreetNumber, txtStreet, cmbSuburb, cmbPostcode,
             txtMap, txtPhone1, txtPhone2, txtEmail, txtFax, txtGeneralNotes, txtPrivateNotes})
        OnChange(field, [this] { mWindow.NoteDataChanged(); });
    for (MemoBox* notes : {txtGeneralNotes, txtPrivateNotes})
        OnGotFocus(notes, [notes] { notes->selectAll(); });
}

void DetailsPage::LayOut()
{
    txtFirstname->setToolTip("Client's first name");
    txtSurname->setToolTip("Client's surname");
    txtDisplayName->setToolTip("The name to appear in the invoice");
    txtStreetNumber->setToolTip("Client's street number");
    txtStreet->setToolTip("Client's street (eg Cherry St)");
    txtMap->setToolTip("Map reference of the address");
    txtPhone1->setToolTip("Client's primary phone number");
    txtPhone2->setToolTip("Client's secondary phone number");

    const Fields fields{
        {"Client status", cmbStatus},
        {"First name", txtFirstname},
        {"Surname", Row{txtSurname, cmdUpdateBillingName}},
        {"Display name", txtDisplayName},
        {"Street no.", txtStreetNumber},
        {"Street", txtStreet},
        {"Suburb", cmbSuburb},
        {"Post code", Row{cmbPostcode, "Map", txtMap}},
        {"Phone 1", txtPhone1},
        {"Phone 2", txtPhone2},
        {"Email", txtEmail},
        {"Fax", txtFax},
        {"Diary notes", txtGeneralNotes},
        {"File notes", txtPrivateNotes},
    };
    SetContents(Group{"Client's personal details", fields});
}

void DetailsPage::LoadLists()
{
    LoadSuburbsIntoCombo(cmbSuburb, cmbPostcode, ClientLocalities());
}

void DetailsPage::LoadClientDetails(const PersonalDetails& details)
{
    if (AutoCompleteCombo(cmbStatus, details.status, true).isEmpty())
        cmbStatus->Select(std::nullopt);
    ColourStatus();
    txtDisplayName->SetText(details.displayName);
    txtFirstname->SetText(details.firstName);
    txtSurname->SetText(details.surname);
    txtStreetNumber->SetText(details.streetNumber);
    txtStreet->SetText(details.street);
    cmbSuburb->SetText(details.suburb);
    cmbPostcode->SetText(details.postCode);
    txtMap->SetText(details.map);
    txtPhone1->SetText(details.phone1);
    txtPhone2->SetText(details.phone2);
    txtEmail->SetText(details.email);
    txtFax->SetText(details.fax);
    txtGeneralNotes->SetText(details.diaryNotes);
    txtPrivateNotes->SetText(details.fileNotes);
}

PersonalDetails DetailsPage::Details() const
{
    return {.status = cmbStatus->Text(),
            .displayName = txtDisplayName->Text(),
            .firstName = txtFirstname->Text(),
            .surname = txtSurname->Text(),
            .streetNumber = txtStreetNumber->Text(),
            .street = txtStreet->Text(),
            .suburb = cmbSuburb->Text(),
            .postCode = cmbPostcode->Text(),
            .map = txtMap->Text(),
            .phone1 = txtPhone1->Text(),
            .phone2 = txtPhone2->Text(),
            .fax = txtFax->Text(),
            .email = txtEmail->Text(),
            .diaryNotes = txtGeneralNotes->Text(),
            .fileNotes = txtPrivateNotes->Text()};
}

bool DetailsPage::OKToSave()
{
    if (!cmbStatus->ListIndex()) {
        Refuse("Please select a client status.", cmbStatus);
        return false;
    }
    if (Trim(txtDisplayName->Text()).isEmpty()) {
        Inform("Please enter the Billing name/Display name.");
        SetFocus(txtDisplayName);
        return false;
    }
    return true;
}

void DetailsPage::ColourStatus()
{
    SetBackColour(cmbStatus, ColourOfStatus(cmbStatus->Text()));
}

void DetailsPage::cmbStatus_Click()
{
    if (!cmbStatus->ListIndex())
        return;
    ColourStatus();
    StatusChosen.Raise();
}

} // namespace duzo::clients
