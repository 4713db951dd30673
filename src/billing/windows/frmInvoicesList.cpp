#include "billing/windows/frmInvoicesList.h"

#include "billing/modInvoiceOptions.h"
#include "billing/modInvoiceRuns.h"
#include "billing/windows/dlgMonthlyInvoices_Reminder.h"
#include "billing/windows/frmGeneralNotes.h"
#include "billing/windows/frmInvoice.h"
#include "billing/windows/frmTermsOfTrade.h"
#include "core/windows/Navigator.h"
#include "platform/paper/windows/PrintGrid.h"

namespace duzo::billing {

void frmInvoicesList::ShowYourself(InvoiceFilter filter)
{
    frmInvoicesList& form = Instance<frmInvoicesList>();
    form.cboMonth->SelectThisMonth();
    form.mRememberedRow = 0;
    form.chkShowMonthly->SetTicked(filter == InvoiceFilter::MonthlyClients);
    form.LoadInvoicesIntoGrid();
    form.ShowOrBringToFront();
}

void frmInvoicesList::RemindOfMonthlyInvoices()
{
    if (IsMonthlyReminderDue() &&
        Confirm("Reminder! You need to run your monthly invoices. Would you like to do this now?"))
        ShowYourself(InvoiceFilter::MonthlyClients);
}

frmInvoicesList::frmInvoicesList()
    : Form("frmInvoicesList", "Invoice list"),
      grdInvoices(new Grid(this, "grdInvoices",
                           {
                               {.heading = "Invoice ID", .kind = ColumnKind::Number},
                               {.heading = "Client"},
                               {.heading = "Generation date", .kind = ColumnKind::Date},
                               {.heading = "Invoice description", .stretch = true},
                               {.heading = "Amount", .kind = ColumnKind::Amount},
                               {.heading = "Invoice No."},
                               {.heading = "Is Paid?"},
                               {.kind = ColumnKind::Tick, .editable = true},
                           }))
{
    LayOut();
    ConnectHandlers();
}

void frmInvoicesList::LayOut()
{
    SetContents(Column{
        Row{"Month", cboMonth, "From", dtFrom, "to", dtTo, cmdList, chkShowMonthly},
        Hint("Click on the column header to sort to a particular field. Click on one column and type in the "
             "letters to search. "),
        Row{Grow(Column{grdInvoices, Row{Stretch, chkTickUntickAll}}),
            Column{cmdViewInvoice, cmdNewInvoice, cmdDeleteInvoice, Gap, cmdPrintInvoices, cmdPrintStatement,
                   cmdPrintReminder, chkPriceExcludesGST, Gap, cmdGeneralNotes, cmdTermOfTrade}},
        Row{cmdGenerateInvoiceAutomatically, cmdMonthlyInvoiceReminder, cmdPrintGrid, Stretch, cmdClose},
    });
    FillMDIClient();
    SetDefaultButton(cmdList);
    SetCancelButton(cmdClose);
}

void frmInvoicesList::ConnectHandlers()
{
    OnClick(cmdList, &frmInvoicesList::LoadInvoicesIntoGrid);
    OnClick(chkShowMonthly, &frmInvoicesList::LoadInvoicesIntoGrid);
    OnClick(chkTickUntickAll, [this] { grdInvoices->SetAllTicks(chkTickUntickAll->IsTicked()); });
    OnClick(grdInvoices, &frmInvoicesList::RememberRow);
    On(grdInvoices->DblClick, &frmInvoicesList::cmdViewInvoice_Click);
    OnClick(cmdViewInvoice, &frmInvoicesList::cmdViewInvoice_Click);
    OnClick(cmdNewInvoice, [] { frmInvoice::ShowYourself({}); });
    OnClick(cmdDeleteInvoice, &frmInvoicesList::cmdDeleteInvoice_Click);
    OnClick(cmdPrintInvoices, &frmInvoicesList::cmdPrintInvoices_Click);
    OnClick(cmdPrintStatement, &frmInvoicesList::cmdPrintStatement_Click);
    OnClick(cmdPrintReminder, &frmInvoicesList::cmdPrintReminder_Click);
    OnClick(cmdGeneralNotes, frmGeneralNotes::ShowYourself);
    OnClick(cmdTermOfTrade, frmTermsOfTrade::ShowYourself);
    OnClick(cmdGenerateInvoiceAutomatically, &frmInvoicesList::cmdGenerateInvoiceAutomatically_Click);
    OnClick(cmdMonthlyInvoiceReminder, dlgMonthlyInvoices_Reminder::ShowYourself);
    OnClick(cmdPrintGrid, [this] { PrintGrid(*grdInvoices, "Invoice list"); });
    OnClick(cmdClose, &Form::Close);
}

void frmInvoicesList::LoadInvoicesIntoGrid()
{
    chkTickUntickAll->SetTicked(false);
    const auto filter = chkShowMonthly->IsTicked() ? InvoiceFilter::MonthlyClients : InvoiceFilter::All;
    grdInvoices->Fill(InvoicesGenerated(Period(), filter), [](const ListedInvoice& invoice) {
        return GridRow{.key = invoice.id,
                       .cells = {invoice.id, invoice.client, invoice.generated, invoice.description,
                                 invoice.amount, invoice.number, invoice.paid ? "Yes" : "No", false}};
    });
    if (!grdInvoices->Select(mRememberedRow))
        grdInvoices->Select(0);
}

void frmInvoicesList::RememberRow()
{
    mRememberedRow = grdInvoices->CurrentRow().value_or(0);
}

void frmInvoicesList::cmdViewInvoice_Click()
{
    const auto invoice = grdInvoices->CurrentKey<InvoiceID>();
    if (!invoice)
        return Refuse("Please select an invoice.");
    RememberRow();
    frmInvoice::ShowYourself(*invoice);
    LoadInvoicesIntoGrid();
}

void frmInvoicesList::cmdDeleteInvoice_Click()
{
    if (!Confirm("Are you sure you want to delete ticked invoices "))
        return;
    DeleteInvoices(grdInvoices->TickedKeys<InvoiceID>());
    LoadInvoicesIntoGrid();
}

void frmInvoicesList::cmdGenerateInvoiceAutomatically_Click()
{
    if (!Confirm("This will automatically create invoice records for clients who are billed monthly.\n"
                 "This also attaches jobs done within the date specified to the invoice.\n\nContinue?",
                 kProgramTitle))
        return;
    const std::optional<QDate> generated = Navigate().AskGenerationDate();
    if (!generated)
        return;
    const BusyPointer busy;
    RunMonthlyInvoices(Period(), *generated);
    LoadInvoicesIntoGrid();
}

bool frmInvoicesList::HandOverTicked()
{
    if (!grdInvoices->Select(0))
        return false;
    SetInvoicesToPrint(grdInvoices->TickedKeys<InvoiceID>());
    return true;
}

void frmInvoicesList::cmdPrintInvoices_Click()
{
    if (HandOverTicked())
        Navigate().PrintInvoices("Ticked invoices", chkPriceExcludesGST->Chosen(), ChosenRendering(),
                                 Delivery::Show);
}

void frmInvoicesList::cmdPrintStatement_Click()
{
    if (HandOverTicked())
        Navigate().PrintStatements(Period(), chkPriceExcludesGST->Chosen(), ChosenRendering());
}

void frmInvoicesList::cmdPrintReminder_Click()
{
    if (HandOverTicked())
        Navigate().PrintReminders(chkPriceExcludesGST->Chosen(), ChosenRendering());
}

} // namespace duzo::billing
