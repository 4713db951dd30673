#pragma once

#include "accounts/modSuppliers.h"
#include "core/windows/PaymentMethodList.h"
#include "platform/widgets/Widgets.h"

namespace duzo::accounts {

/// The details of one supplier, in the supplier register.
class SupplierFields : public Panel {
public:
    explicit SupplierFields(QWidget* parent);

    void LoadLists();
    /// The fields then count as unchanged.
    void Show(const Supplier& supplier);

    /// Tells the user what is missing, if anything.
    bool ValidateSupplier();
    Supplier Entered(SupplierID id) const;

private:
    TextBox* txtName = new TextBox(this, "txtName");
    TextBox* txtContact = new TextBox(this, "txtContact");
    TextBox* txtStreetNumber = new TextBox(this, "txtStreetNumber", {.chars = 10});
    TextBox* txtStreet = new TextBox(this, "txtStreet");
    ComboBox* cmbSuburb = new ComboBox(this, "cmbSuburb", {.typing = Typing::Complete});
    ComboBox* cmbPostCode = new ComboBox(this, "cmbPostCode", {.typing = Typing::Free, .chars = 8});
    TextBox* txtPhone = new TextBox(this, "txtPhone");
    TextBox* txtFax = new TextBox(this, "txtFax");
    TextBox* txtEmail = new TextBox(this, "txtEmail");
    Label* lblRegLabel = new Label(this, "lblRegLabel");
    TextBox* txtABN = new TextBox(this, "txtABN");
    PaymentMethodList* cmbPaymentMethods = new PaymentMethodList(this, "cmbPaymentMethods");
    ComboBox* cmbNormalGLExpenseAccount = new ComboBox(this, "cmbNormalGLExpenseAccount");
};

} // namespace duzo::accounts
