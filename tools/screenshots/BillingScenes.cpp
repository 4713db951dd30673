#include "Screenshots.h"

namespace duzo::screenshots {
namespace {

using BillingScenes = Scene;

const ClientID kClient(1);

TEST_F(BillingScenes, Invoices)
{
    ExecuteSQL("UPDATE Invoices SET Invoice_Notes = 'Thank you for your custom.' WHERE Invoice_ID = 1");
    const Window list = Menu("Financial", "Invoices, Statements, & Reminders");
    list.Pick("cboMonth", "February 2025").Click("cmdList");
    list.Grid("grdInvoices").Click(1, "");
    Shoot(list, "billing-invoices");

    const Window editor = list.Click("cmdViewInvoice");
    Shoot(editor, "billing-invoice");
    Shoot(editor.Click("cmdShowInvoiceNotes"), "billing-invoice-notes");
}

TEST_F(BillingScenes, InvoiceForAJob)
{
    const DiaryID job = AddDoneJob(kClient, "2025-03-12", 55_dollars);
    const Window options = Do([job] { Navigate().OpenInvoiceOptions(job, kClient, {Today(), Today()}); });
    Shoot(options, "billing-invoice-options");
    Shoot(options.Click("cmdCreateNewInvoice"), "billing-invoice-for-job");
}

TEST_F(BillingScenes, InvoiceSettings)
{
    const Window list = Menu("Financial", "Invoices, Statements, & Reminders");
    for (const auto& [button, name] :
         {std::pair("cmdGeneralNotes", "billing-general-notes"), std::pair("cmdTermOfTrade", "billing-terms"),
          std::pair("cmdMonthlyInvoiceReminder", "billing-reminder")}) {
        const Window dialog = list.Click(button);
        Shoot(dialog, name);
        dialog.CloseBox();
    }
}

TEST_F(BillingScenes, Payments)
{
    const Window list = Menu("Financial", "Payments received");
    Shoot(list, "billing-payments");
    const Window editor = list.Grid("grdPayments").DoubleClick(0);
    Shoot(editor.Pick("cmbPaymentMethod", "CHEQUE"), "billing-payment");
    Shoot(editor.Click("cmdChangeDuzoPaidFor"), "billing-payment-jobs");
}

TEST_F(BillingScenes, PaymentForAJob)
{
    const DiaryID job = AddDoneJob(kClient, "2025-03-12", 55_dollars);
    const auto ask = [job] { Navigate().OpenPaymentOptions(kClient, job, 55_dollars); };
    Shoot(Do(ask), "billing-payment-options");
    Shoot(Front().Click("cmdSelectAnExisting"), "billing-payments-made");
    Front().CloseBox();
    Shoot(Do(ask).Click("cmdCreateNewPayment"), "billing-payment-for-job");
}

TEST_F(BillingScenes, Debtors)
{
    Shoot(Menu("Financial", "Debtors/Creditors"), "billing-debtors");
}

TEST_F(BillingScenes, ReportCriteria)
{
    Shoot(Menu("Reports", "Debtors/Creditors"), "billing-debtors-criteria");
    Shoot(Menu("Reports", "Invoice list"), "billing-invoice-list-criteria");
}

} // namespace
} // namespace duzo::screenshots
