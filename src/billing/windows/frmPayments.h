#pragma once

#include "billing/windows/ChequeFrame.h"
#include "billing/windows/PaidJobsFrame.h"
#include "core/windows/PaymentMethodList.h"

namespace duzo::billing {

/// The editor of one payment received.
class frmPayments : public Form {
public:
    /// Opens the payment or, with none, a new one of this amount from the client's payer. A job that is given
    /// is paid by it at each save. Gives the payment's key; an empty one when a new payment was not saved.
    static PaymentID ShowPayment(ClientID client, PaymentID payment, Money amount = {}, DiaryID job = {});

private:
    frmPayments(PaymentID payment, DiaryID job);

    void LayOut();
    void ConnectHandlers();

    void SetNewPaymentDefaults(ClientID client, Money amount);
    void LoadPayment(const Payment& payment);
    void MarkAsMissing();

    void FillChequeDetailsFromLastPayment();
    void WorkOutTax();
    void cmdShowDuzo_Click();

    bool IsPaymentValid();
    Payment Entered() const;
    bool SavePaymentDetails();
    void cmdSaveOnly_Click();
    void cmdChangeDuzoPaidFor_Click();
    void cmdCancel_Click();

    PaymentID mCurrentPaymentID;
    DiaryID mPaymentForDiaryID;
    QTime mTimeReceived{0, 0}; ///< not shown, but it places the payment among those of its day

    Frame* fraPaymentDetails = new Frame(this, "fraPaymentDetails", "Payment details");
    ComboBox* cmbClient = new ComboBox(this, "cmbClient", {.typing = Typing::LimitToList});
    AmountBox* txtAmount = new AmountBox(this, "txtAmount");
    AmountBox* txtGST = new AmountBox(this, "txtGST");
    CheckBox* chkTaxExempt = new CheckBox(this, "chkTaxExempt", "Tax Exempt?");
    DatePicker* dtpPaymentDate = new DatePicker(this, "dtpPaymentDate");
    PaymentMethodList* cmbPaymentMethod = new PaymentMethodList(this, "cmbPaymentMethod");
    Button* cmdShowPaymentMethods = new Button(this, "cmdShowPaymentMethods", "...", "Payment methods");
    MemoBox* txtNotes = new MemoBox(this, "txtNotes", 2);
    ChequeFrame* fraCheque = new ChequeFrame(this);
    PaidJobsFrame* fraJobs = new PaidJobsFrame(this);
    CheckBox* chkMarkInvoiceAsPaid =
        new CheckBox(this, "chkMarkInvoiceAsPaid", "Mark attached invoices as Paid upon saving...", true);
    Button* cmdShowDuzo = new Button(this, "cmdShowDuzo", "Show jobs paid for");
    Button* cmdSaveOnly = new Button(this, "cmdSaveOnly", "&Save");
    Button* cmdCancel = new Button(this, "cmdCancel", "&Close");
};

} // namespace duzo::billing
