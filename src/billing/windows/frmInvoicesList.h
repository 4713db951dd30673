#pragma once

#include "billing/modInvoiceLists.h"
#include "core/windows/ExcludeTaxBox.h"
#include "platform/widgets/MonthList.h"
#include "platform/widgets/Widgets.h"

namespace duzo::billing {

/// The invoices of a period, and all that is done with them in bulk.
class frmInvoicesList : public Form {
public:
    /// Starts on this month, even when it is open already.
    static void ShowYourself(InvoiceFilter filter);
    /// For start-up: offers to open the list when the reminder's day has come.
    static void RemindOfMonthlyInvoices();

    frmInvoicesList();

private:
    void LayOut();
    void ConnectHandlers();

    DateRange Period() const { return {dtFrom->Date(), dtTo->Date()}; }
    void LoadInvoicesIntoGrid();
    void RememberRow();

    void cmdViewInvoice_Click();
    void cmdDeleteInvoice_Click();
    void cmdGenerateInvoiceAutomatically_Click();

    /// Makes the ticked invoices the ones to print. False when the list is empty.
    bool HandOverTicked();
    void cmdPrintInvoices_Click();
    void cmdPrintStatement_Click();
    void cmdPrintReminder_Click();

    int mRememberedRow = 0;

    DatePicker* dtFrom = new DatePicker(this, "dtFrom");
    DatePicker* dtTo = new DatePicker(this, "dtTo");
    MonthList* cboMonth = new MonthList(this, "cboMonth", 1, dtFrom, dtTo);
    Button* cmdList = new Button(this, "cmdList", "Load invoices...");
    CheckBox* chkShowMonthly = new CheckBox(this, "chkShowMonthly", "Show monthly client invoices");
    CheckBox* chkTickUntickAll = new CheckBox(this, "chkTickUntickAll", "Tick/Untick all");
    Grid* grdInvoices;
    Button* cmdViewInvoice = new Button(this, "cmdViewInvoice", "View Invoice");
    Button* cmdNewInvoice = new Button(this, "cmdNewInvoice", "New Invoice");
    Button* cmdDeleteInvoice = new Button(this, "cmdDeleteInvoice", "Delete ticked invoices");
    Button* cmdPrintInvoices = new Button(this, "cmdPrintInvoices", "Print ticked invoices");
    Button* cmdPrintStatement = new Button(this, "cmdPrintStatement", "Print Statement for ticked invoices");
    Button* cmdPrintReminder = new Button(this, "cmdPrintReminder", "Print Reminder for ticked invoices");
    ExcludeTaxBox* chkPriceExcludesGST = new ExcludeTaxBox(this, "Price excludes ");
    Button* cmdGeneralNotes = new Button(this, "cmdGeneralNotes", "View/Change General Notes");
    Button* cmdTermOfTrade = new Button(this, "cmdTermOfTrade", "View/Change Terms Of Trade");
    Button* cmdGenerateInvoiceAutomatically =
        new Button(this, "cmdGenerateInvoiceAutomatically",
                   "Generate invoices automatically for clients who are billed monthly",
                   "Generate invoices for monthly clients");
    Button* cmdMonthlyInvoiceReminder =
        new Button(this, "cmdMonthlyInvoiceReminder", "Monthly invoice reminder");
    Button* cmdPrintGrid = new Button(this, "cmdPrintGrid", "Print", "Print this list");
    Button* cmdClose = new Button(this, "cmdClose", "&Close");
};

} // namespace duzo::billing
