#include "accounts/windows/SupplierFields.h"

#include "core/Choices.h"
#include "core/Statuses.h"
#include "core/windows/Refusals.h"
#include "core/windows/SuburbLists.h"
#include "platform/values/Text.h"

namespace duzo::accounts {

SupplierFields::SupplierFields(QWidget* parent) : Panel(parent, "SupplierFields")
{
    SetContents(Column{
        Fields{
            {"Name", Grow(txtName), "Contact", Grow(txtContact)},
            {"Street no.", txtStreetNumber, "Street", txtStreet},
            {"Suburb", cmbSuburb, "Post code", cmbPostCode},
            {"Phone", txtPhone, "Fax", txtFax},
            {"Email", txtEmail},
            {lblRegLabel, txtABN, "Payment Method", cmbPaymentMethods},
        },
        Row{"Normal GL expense account", cmbNormalGLExpenseAccount},
    });
    LinkPostCodeToSuburb(cmbSuburb, cmbPostCode);
    OnLostFocus(cmbSuburb, [this] {
        if (FormDataChanged(this))
            cmbSuburb->SetText(cmbSuburb->Text().toUpper());
    });
}

void SupplierFields::LoadLists()
{
    lblRegLabel->setText(RegistrationName());
    LoadSuburbsIntoCombo(cmbSuburb, cmbPostCode, InUpperCase(SupplierLocalities()));
    LoadComboItems(cmbNormalGLExpenseAccount, AccountChoices(AccountType::Expense));
    cmbPaymentMethods->Load();
}

void SupplierFields::Show(const Supplier& supplier)
{
    txtName->SetText(supplier.name);
    txtContact->SetText(supplier.contact);
    txtStreetNumber->SetText(supplier.streetNumber);
    txtStreet->SetText(supplier.street);
    cmbSuburb->SetText(supplier.suburb);
    cmbPostCode->SetText(supplier.postCode);
    txtPhone->SetText(supplier.phone);
    txtFax->SetText(supplier.fax);
    txtEmail->SetText(supplier.email);
    txtABN->SetText(supplier.registrationNumber);
    cmbPaymentMethods->ShowStored(supplier.method);
    SelectComboByItemData(cmbNormalGLExpenseAccount, supplier.account);
    ClearFormDataChanged(this);
}

bool SupplierFields::ValidateSupplier()
{
    if (Trim(txtName->Text()).isEmpty()) {
        RefuseUnderProgramTitle("Please enter the name of the supplier.", txtName);
    } else if (!cmbNormalGLExpenseAccount->ListIndex()) {
        Refuse("Please select the default Ledger account.", cmbNormalGLExpenseAccount);
    } else {
        return true;
    }
    return false;
}

Supplier SupplierFields::Entered(SupplierID id) const
{
    return {
        .id = id,
        .name = txtName->Text(),
        .contact = txtContact->Text(),
        .streetNumber = txtStreetNumber->Text(),
        .street = txtStreet->Text(),
        .suburb = cmbSuburb->Text(),
        .postCode = cmbPostCode->Text(),
        .phone = txtPhone->Text(),
        .fax = txtFax->Text(),
        .email = txtEmail->Text(),
        .registrationNumber = txtABN->Text(),
        .method = cmbPaymentMethods->Text(),
        .account = cmbNormalGLExpenseAccount->CurrentKey<GLAccountID>(),
    };
}

} // namespace duzo::accounts
