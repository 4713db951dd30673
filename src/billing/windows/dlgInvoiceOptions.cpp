#include "billing/windows/dlgInvoiceOptions.h"

#include "billing/modInvoiceJobs.h"
#include "billing/modInvoiceRuns.h"
#include "billing/windows/frmInvoice.h"
#include "core/windows/Navigator.h"

namespace duzo::billing {

void dlgInvoiceOptions::ShowYourself(DiaryID job, ClientID payer, const DateRange& days)
{
    dlgInvoiceOptions form(job, payer, days);
    form.ShowModal();
}

dlgInvoiceOptions::dlgInvoiceOptions(DiaryID job, ClientID payer, const DateRange& days)
    : Form("dlgInvoiceOptions", "Invoice options"), mJob(job), mPayer(payer), mDays(days)
{
    auto* cmdCreateNewInvoice = new Button(this, "cmdCreateNewInvoice", "Create/Edit an invoice");
    auto* cmdCreateNonMonthlyInvoice =
        new Button(this, "cmdCreateNonMonthlyInvoice", "Create/Print non-monthly invoice automatically");
    auto* cmdCancel = new Button(this, "cmdCancel", "&Cancel");
    SetContents(Column{
        new Label(this, "Label1", "What do you want to do?", LabelStyle::Strong),
        cmdCreateNewInvoice,
        cmdCreateNonMonthlyInvoice,
        chkPriceExcludesGST,
        Row{Stretch, cmdCancel},
    });
    SetCancelButton(cmdCancel);
    OnClick(cmdCreateNewInvoice, &dlgInvoiceOptions::cmdCreateNewInvoice_Click);
    OnClick(cmdCreateNonMonthlyInvoice, &dlgInvoiceOptions::cmdCreateNonMonthlyInvoice_Click);
    OnClick(cmdCancel, &Form::Close);
}

void dlgInvoiceOptions::cmdCreateNewInvoice_Click()
{
    // Asked now, because a run may have invoiced the job since the diary was loaded.
    if (frmInvoice::ShowYourself(InvoiceOfJob(mJob), mPayer, mJob))
        Close();
}

void dlgInvoiceOptions::cmdCreateNonMonthlyInvoice_Click()
{
    {
        const BusyPointer busy;
        RunPerJobInvoices(mDays);
    }
    Navigate().PrintInvoices("Non-monthly clients", chkPriceExcludesGST->Chosen(), Rendering::ReportWindow,
                             Delivery::Show);
}

} // namespace duzo::billing
