#include "clients/windows/InvoicesPage.h"

#include "billing/modInvoices.h"
#include "platform/paper/windows/PrintGrid.h"

namespace duzo::clients {

InvoicesPage::InvoicesPage(frmClients& window) : ClientPage(window, "fraPreviousInvoices")
{
    grdInvoices->SetColumns({
        {.heading = "Description", .width = 2505, .stretch = true},
        {.heading = "Total", .kind = ColumnKind::Amount, .width = 1395},
        {.heading = "Type", .width = 1395},
        {.heading = "Invoice No."},
        {.heading = "Generation Date", .kind = ColumnKind::Date, .dateFormat = "yyyy-MMM-dd"},
    });
    SetContents(
        Column{grdInvoices, Row{cmdEditInvoice, cmdAddInvoice, cmdDeleteInvoice, cmdPrintPreviousInvoices}});
    On(grdInvoices->DblClick, &InvoicesPage::cmdEditInvoice_Click);
    OnClick(cmdEditInvoice, &InvoicesPage::cmdEditInvoice_Click);
    OnClick(cmdAddInvoice, [this] { mWindow.OpenInvoice({}); });
    OnClick(cmdDeleteInvoice, &InvoicesPage::cmdDeleteInvoice_Click);
    OnClick(cmdPrintPreviousInvoices, [this] { PrintGrid(*grdInvoices, "Previous invoices"); });
}

void InvoicesPage::LoadInvoices()
{
    grdInvoices->Fill(ListInvoices(mWindow.CurrentClient()), [](const ClientInvoice& invoice) {
        return GridRow{.key = invoice.id,
                       .cells = {invoice.description, invoice.total, invoice.statementType, invoice.number,
                                 invoice.generated}};
    });
}

void InvoicesPage::cmdEditInvoice_Click()
{
    const auto invoice = grdInvoices->CurrentKey<InvoiceID>();
    if (!invoice)
        return Refuse("Please select an invoice record to edit.");
    mWindow.OpenInvoice(*invoice);
}

void InvoicesPage::cmdDeleteInvoice_Click()
{
    const auto row = grdInvoices->CurrentRow();
    if (!row || !Confirm("Are you sure you want to delete this invoice?"))
        return;
    billing::DeleteInvoice(grdInvoices->KeyAt<InvoiceID>(*row), billing::InvoicedJobs::BecomeDone);
    grdInvoices->RemoveRow(*row);
}

} // namespace duzo::clients
