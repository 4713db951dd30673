#include "setup/windows/frmBusinessDetails.h"

#include "core/Options.h"
#include "core/ProgramFiles.h"
#include "core/Tax.h"
#include "core/windows/Questions.h"
#include "platform/values/Text.h"
#include "platform/widgets/LineUp.h"

namespace duzo::setup {

void frmBusinessDetails::ShowYourself()
{
    frmBusinessDetails().ShowModal();
}

frmBusinessDetails::frmBusinessDetails() : Form("frmBusinessDetails", "Business details")
{
    using Details = BusinessDetails;
    const Fields name{
        {"Business name", BoxFor(&Details::companyName, "txtCompanyName")},
        {"First name", BoxFor(&Details::firstName, "txtFirstName")},
        {"Surname", BoxFor(&Details::surname, "txtSurname")},
        {"Street number", BoxFor(&Details::streetNumber, "txtStreetNumber")},
        {"Street", BoxFor(&Details::street, "txtStreet")},
        {"Suburb", BoxFor(&Details::suburb, "txtSuburb")},
        {"Post code", BoxFor(&Details::postCode, "txtPostCode")},
        {"Country", cmbCountry},
    };
    const Fields contact{
        {"Phone 1", BoxFor(&Details::phone1, "txtPhone1")},
        {"Phone 2", BoxFor(&Details::phone2, "txtPhone2")},
        {"Fax", BoxFor(&Details::fax, "txtFax")},
        {"Email", BoxFor(&Details::email, "txtEmail")},
        {lblABN, BoxFor(&Details::abn, "txtABN")},
        {"ACN", BoxFor(&Details::acn, "txtACN")},
        {"Provider number", BoxFor(&Details::provider, "txtProvider")},
    };
    const Fields franchise{
        {"Franchisee code", BoxFor(&Details::fseCode, "txtFSECode")},
        {"Division", cmbDivision},
    };
    const Fields bank{
        {"Account name", BoxFor(&Details::accountName, "txtAccountName")},
        {"BSB and number", BoxFor(&Details::bsbAccountNumber, "txtBSBAccountNumber")},
    };
    Frame* fraName = (new Frame(this, "fraName", "Name and address"))->With(name);
    Frame* fraContact = (new Frame(this, "fraContact", "Contact and registration"))->With(contact);
    Frame* fraFranchise = (new Frame(this, "fraFranchise", "Franchise"))->With(franchise);
    Frame* fraBank = (new Frame(this, "fraBank", "Bank account for clients' payments"))->With(bank);
    LineUpFields({fraName, fraContact, fraFranchise, fraBank});
    SetContents(Column{
        Fields{{Grow(fraName), Grow(fraContact)}, {fraFranchise, fraBank}},
        lblLogo,
        Row{Stretch, cmdSave, cmdCancel},
    });
    SetPreferredSize(760, 0);
    SetDefaultButton(cmdSave);
    SetCancelButton(cmdCancel);
    lblLogo->setTextInteractionFlags(Qt::TextSelectableByMouse);

    OnClick(cmbCountry, &frmBusinessDetails::cmbCountry_Click);
    OnChange(cmbDivision, &frmBusinessDetails::cmbDivision_Change);
    OnClick(cmdSave, &frmBusinessDetails::cmdSave_Click);
    OnClick(cmdCancel, &Form::RequestClose);
    On(QueryClose, &frmBusinessDetails::MayClose);
    On(Closed, GetTaxName); // looking at another country has set it
    LoadDetails();
}

TextBox* frmBusinessDetails::BoxFor(QString BusinessDetails::*text, const QString& name)
{
    return mBoxes.emplace_back(new TextBox(this, name, {.trim = true}), text).first;
}

void frmBusinessDetails::LoadDetails()
{
    const BusinessDetails details = ReadBusinessDetails();
    for (const auto& [box, text] : mBoxes)
        box->SetText(details.*text);
    LoadComboItems(cmbCountry, CountryChoices());
    SelectComboByItemData(cmbCountry, details.country);
    LoadComboItems(cmbDivision, DivisionChoices());
    cmbDivision->SetText(details.division);
    cmbDivision_Change();
    ClearFormDataChanged(this);
}

void frmBusinessDetails::cmbCountry_Click()
{
    lblABN->setText(GetRegistrationAndTaxName(cmbCountry->CurrentKey<CountryID>()).remove(u':'));
}

void frmBusinessDetails::cmbDivision_Change()
{
    constexpr int kLongestFileName = 255; // more would only push the buttons off the screen
    const QString division = Trim(cmbDivision->Text()).left(kLongestFileName);
    lblLogo->setText(
        division.isEmpty()
            ? "Your documents carry the logo of your division.\nWithout a division they have none."
            : "Your documents carry the division's logo. Please keep it, as a JPEG picture, in the file\n" +
                  LogoPath(division));
}

void frmBusinessDetails::cmdSave_Click()
{
    BusinessDetails details{.country = cmbCountry->CurrentKey<CountryID>(),
                            .division = Trim(cmbDivision->Text())};
    for (const auto& [box, text] : mBoxes)
        details.*text = box->Text();
    SaveBusinessDetails(details);
    Close();
}

bool frmBusinessDetails::MayClose()
{
    return !FormDataChanged(this) || ConfirmClosingUnsaved();
}

} // namespace duzo::setup
