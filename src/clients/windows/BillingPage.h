#pragma once

#include "clients/windows/ClientPage.h"

namespace duzo::clients {

/// Who pays for the client, how it is invoiced, and what it owes.
class BillingPage : public ClientPage {
public:
    explicit BillingPage(frmClients& window);

    /// Also forgets the client shown before.
    void LoadLists();
    /// The options go first: a client that requires statements has them show its payments.
    void ShowOptions(const InvoiceOptions& options);
    /// For the options that an invoice stores too. A box whose stored value is the same keeps its edit.
    void ShowChangedOptions(const InvoiceOptions& before, const InvoiceOptions& after);
    void ShowBillingDetails(const BillingDetails& details);
    void ShowAmountOwing(Money owing, QDate debtorSince);
    void ShowSampleAddress(const QString& address);

    BillingDetails Details() const;
    InvoiceOptions Options() const;
    bool BillsAnotherAddress() const { return optBillExistingAddress->IsChosen(); }
    /// Says what is missing, and goes there.
    bool OKToSave();

    /// Another of the three ways of billing was chosen.
    Event<void()> TargetChanged{this, "TargetChanged"};

private:
    void LayOut();
    void ShowPayer(ClientID payer);
    void BillingTargetChanged();

    void optBillSameAddress_Click();
    void optBillExistingAddress_Click();
    void BillANewAddress();
    void cmbOtherAddressToBill_Click();
    void cmdEditExisingAddress_Click();

    /// The payer; it need not be one of those that the list offers.
    ClientID mBillingClientID;
    /// The stored payer is being shown, as opposed to the user choosing one.
    bool mLoading = false;
    // Two stored options that no box shows, carried from the load to the save.
    bool mRequiresStatement = false;
    bool mInvoiceWithTelNo = false;

    OptionButton* optBillSameAddress =
        new OptionButton(this, "optBillSameAddress", "Bill same address", true);
    OptionButton* optBillExistingAddress =
        new OptionButton(this, "optBillExistingAddress", "Bill an existing address");
    OptionButton* optBillNewAddress = new OptionButton(this, "optBillNewAddress", "Bill a new address");

    Frame* fraBillSameAddress = new Frame(this, "fraBillSameAddress", "Same address");
    ComboBox* cmbInvoiceType = new ComboBox(this, "cmbInvoiceType", {.chars = 12});
    TotalBox* txtCurrentlyOwing = new TotalBox(this, "txtCurrentlyOwing");
    Label* lblDebtorSince = new Label(this, "lblDebtorSince", "Debtor since");
    DatePicker* dtDebtorSince = new DatePicker(this, "dtDebtorSince", {.optional = true});
    MemoBox* txtSampleBillingAddress = new MemoBox(this, "txtSampleBillingAddress");

    Frame* fraBillExistingAddress = new Frame(this, "fraBillExistingAddress", "Existing address");
    ComboBox* cmbOtherAddressToBill =
        new ComboBox(this, "cmbOtherAddressToBill", {.typing = Typing::LimitToList});
    Button* cmdEditExisingAddress = new Button(this, "cmdEditExisingAddress", "Edit this address...");
    ComboBox* cmbWorkCoverLabel =
        new ComboBox(this, "cmbWorkCoverLabel", {.typing = Typing::Free, .chars = 18});
    TextBox* txtClaimNumber = new TextBox(this, "txtClaimNumber", {.chars = 22});

    CheckBox* chkShowOutstanding =
        new CheckBox(this, "chkShowOutstanding", "Invoice && Statement include Outstanding amount?");
    CheckBox* chkShowNextJobdate =
        new CheckBox(this, "chkShowNextJobdate", "Invoice shows Date of next job?");
    CheckBox* chkInvoiceWithPastDuzo =
        new CheckBox(this, "chkInvoiceWithPastDuzo", "Invoice shows Unpaid past jobs?");
    CheckBox* chkStatementWithPayments =
        new CheckBox(this, "chkStatementWithPayments", "Statement shows Payments?");
};

} // namespace duzo::clients
