#pragma once

#include "clients/windows/ClientPage.h"

namespace duzo::clients {

/// The invoices made out to the client.
class InvoicesPage : public ClientPage {
public:
    explicit InvoicesPage(frmClients& window);

    void LoadInvoices();

private:
    void cmdEditInvoice_Click();
    void cmdDeleteInvoice_Click();

    Grid* grdInvoices = new Grid(this, "grdInvoices");
    Button* cmdEditInvoice = new Button(this, "cmdEditInvoice", "Edit");
    Button* cmdAddInvoice = new Button(this, "cmdAddInvoice", "Add");
    Button* cmdDeleteInvoice = new Button(this, "cmdDeleteInvoice", "Delete");
    Button* cmdPrintPreviousInvoices = new Button(this, "cmdPrintPreviousInvoices", "Print");
};

} // namespace duzo::clients
