#pragma once

#include "accounts/modPurchases.h"
#include "accounts/windows/ExpenseSplit.h"
#include "core/windows/PaymentMethodList.h"

namespace duzo::accounts {

/// One purchase, and the split of its cost over the expense accounts.
class frmPurchase : public Form {
public:
    static void ShowYourself(PurchaseID purchase);

private:
    explicit frmPurchase(PurchaseID purchase);

    void LayOut();
    void ConnectHandlers();
    void ClearPurchaseFields();
    void LoadPurchaseDetails(const Purchase& purchase);

    void cmbSupplier_Click();
    void cmdShowSuppliers_Click();
    void WorkOutTax();
    void DisplayChequeNumber();
    void chkCapital_Click();

    bool ValidatePurchase();
    Purchase Entered() const;
    bool SavePurchaseDetails();
    /// A line needs a purchase to belong to, so the first one stores a new purchase.
    PurchaseID StoredPurchase();
    void cmdSaveOnly_Click();
    void cmdClose_Click();

    PurchaseID mPurchaseID;
    QTime mTimePurchased;
    bool mLoading = true;

    ComboBox* cmbSupplier = new ComboBox(this, "cmbSupplier", {.typing = Typing::LimitToList});
    Button* cmdShowSuppliers = new Button(this, "cmdShowSuppliers", "...", "Suppliers");
    DatePicker* dtpDatePurchased = new DatePicker(this, "dtpDatePurchased");
    ComboBox* cmbItemPurchased = new ComboBox(this, "cmbItemPurchased", {.typing = Typing::Complete});
    TextBox* txtInvoiceNumber = new TextBox(this, "txtInvoiceNumber", {.chars = 16});
    AmountBox* txtCost = new AmountBox(this, "txtCost");
    Button* cmdCopy = new Button(this, "cmdCopy", "c?", "Copies the Cost");
    AmountBox* txtGST = new AmountBox(this, "txtGST", {});
    CheckBox* chkTaxExempt = new CheckBox(this, "chkTaxExempt", "Tax Exempt?");
    PaymentMethodList* cmbPaymentMethod = new PaymentMethodList(this, "cmbPaymentMethod");
    Button* cmdShowPaymentMethods = new Button(this, "cmdShowPaymentMethods", "...", "Payment methods");
    Label* lblChequeNumber = new Label(this, "lblChequeNumber", "Cheque number");
    TextBox* txtChequeNumber = new TextBox(this, "txtChequeNumber", {.chars = 16});
    TextBox* txtNotes = new TextBox(this, "txtNotes");

    CheckBox* chkCapital = new CheckBox(this, "chkCapital", "Capital purchase/Asset?");
    Frame* fraCapital = new Frame(this, "fraCapital");
    TextBox* txtSerialNumber = new TextBox(this, "txtSerialNumber", {.chars = 16});
    TextBox* txtModel = new TextBox(this, "txtModel", {.chars = 16});
    TextBox* txtDepreciation = new TextBox(this, "txtDepreciation", {.chars = 5, .keys = Keys::Digits});

    ExpenseSplit* fraExpenseAccounts =
        new ExpenseSplit(this, {.storedPurchase = [this] { return StoredPurchase(); },
                                .isTaxExempt = [this] { return chkTaxExempt->IsTicked(); }});

    Button* cmdSaveOnly = new Button(this, "cmdSaveOnly", "&Save");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::accounts
