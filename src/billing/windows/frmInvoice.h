#pragma once

#include "billing/modInvoices.h"
#include "billing/windows/AttachedJobsFrame.h"
#include "core/windows/ExcludeTaxBox.h"

namespace duzo::billing {

/// The editor of one invoice.
class frmInvoice : public Form {
public:
    /// Opens the invoice or, with none, a new one for the client's payer. A new one takes the job, if one is
    /// given, at its first save. True when it was saved.
    static bool ShowYourself(InvoiceID invoice, ClientID client = {}, DiaryID job = {});

private:
    frmInvoice(InvoiceID invoice, DiaryID job);

    void LayOut();
    void ConnectHandlers();

    void LoadClientsIntoCombo();
    void PresetNewInvoice(ClientID client);
    void LoadInvoiceDetails();
    void cmdBilledClient_Click();
    void cmdShowInvoiceNotes_Click();

    bool IsInvoiceCreatedtoSaveInvoice();
    Invoice Entered() const;
    bool SaveInvoices();
    void cmdSave_Click();
    void cmdSaveAndClose_Click();

    void cmdPrintInvoice_Click();
    void cmdShowListOfDuzo_Click();
    void cmdRemoveJob_Click();

    InvoiceID mInvoiceID;
    DiaryID mJobToAttach;
    QTime mTimeGenerated{0, 0};   ///< not shown, but it places the invoice among those of its day
    bool mInvoiceChanged = false; ///< in a way that would show in print
    bool mInvoiceSaved = false;

    ComboBox* cmdBilledClient = new ComboBox(this, "cmdBilledClient");
    CheckBox* chkActiveClients = new CheckBox(this, "chkActiveClients", "Active Clients Only");
    MemoBox* txtMadeOutTo = new MemoBox(this, "txtMadeOutTo", 4);
    TextBox* txtInvoiceDescription = new TextBox(this, "txtInvoiceDescription");
    MemoBox* txtInvoiceNotes = new MemoBox(this, "txtInvoiceNotes", 2);
    Button* cmdShowInvoiceNotes =
        new Button(this, "cmdShowInvoiceNotes", "...", "Select from the existing invoice notes...");
    DatePicker* dtInvoiceDate = new DatePicker(this, "dtInvoiceDate");
    TextBox* txtInvoiceNumber = new TextBox(this, "txtInvoiceNumber", {.chars = 12, .keys = Keys::Digits});
    Button* cmdGetLastNumber =
        new Button(this, "cmdGetLastNumber", "...", "Get next available invoice number");
    ComboBox* cmbType = new ComboBox(this, "cmbType", {.chars = 10});
    CheckBox* chkIsPaid = new CheckBox(this, "chkIsPaid", "Is this invoice paid?");
    CheckBox* chkShowOutstanding =
        new CheckBox(this, "chkShowOutstanding",
                     "Invoice shows outstanding amount as total amount payable intead of the invoice total?");
    CheckBox* chkShowNextJobdate =
        new CheckBox(this, "chkShowNextJobdate", "Invoice shows Date of next job?");
    CheckBox* chkInvoiceWithPastDuzo =
        new CheckBox(this, "chkInvoiceWithPastDuzo", "Invoice shows Unpaid past jobs?");
    Label* lblOutstanding =
        new Label(this, "lblOutstanding", "Current outstanding amount is", LabelStyle::Strong);
    AttachedJobsFrame* fraJobs = new AttachedJobsFrame(this);
    Button* cmdPrintInvoice = new Button(this, "cmdPrintInvoice", "Print invoice");
    Button* cmdEmailInvoice = new Button(this, "cmdEmailInvoice", "Email Invoice");
    ExcludeTaxBox* chkPriceExcludesGST = new ExcludeTaxBox(this, "Prices exclude ");
    Button* cmdSave = new Button(this, "cmdSave", "&Save");
    Button* cmdSaveAndClose = new Button(this, "cmdSaveAndClose", "Save && Close");
    Button* cmdClose = new Button(this, "cmdClose", "&Cancel");
};

} // namespace duzo::billing
