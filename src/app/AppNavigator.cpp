#include "app/AppNavigator.h"

#include "app/MainMenuMDI.h"
#include "app/Program.h"
#include "billing/windows/dlgInvoiceOptions.h"
#include "billing/windows/dlgPaymentOptions.h"
#include "billing/windows/frmInvoice.h"
#include "billing/windows/frmPayments.h"
#include "clients/windows/dlgFromDate.h"
#include "clients/windows/frmClients.h"
#include "diary/windows/frmDiary.h"
#include "diary/windows/frmDuzo.h"
#include "diary/windows/frmDuzoAndPaymentChecker.h"
#include "diary/windows/frmListOfDuzo.h"
#include "diary/windows/frmSetJobPricesForMonthly.h"
#include "import/windows/CarryOverOffer.h"
#include "quotes/windows/frmQuote.h"
#include "reports/documents/windows/ClientDocuments.h"
#include "reports/financial/rptDebtorCreditor.h"
#include "reports/financial/rptInvoiceList.h"
#include "reports/financial/rptPayInSlip.h"
#include "reports/financial/rptPurchases.h"
#include "reports/rptClientsList.h"
#include "reports/rptDailyDiaryTotals.h"
#include "reports/rptDiary.h"
#include "reports/rptJobSummary.h"
#include "reports/rptOverdueDuzo.h"
#include "reports/windows/dlgDates.h"
#include "reports/windows/frmReportViewer.h"
#include "scheduling/windows/frmClients_RescheduleFutureDuzo.h"
#include "scheduling/windows/frmSuburb_Position.h"
#include "scheduling/windows/frmVisit.h"
#include "setup/windows/frmPaymentMethods.h"
#include "webservice/windows/ServerCommands.h"

namespace duzo {
namespace {

using reports::ShowGuardedReport;
using reports::ShowReport;

class AppNavigator : public Navigator {
public:
    explicit AppNavigator(const Program& program) : mProgram(program) {}

    // Setup

    QString PickPaymentMethod(const QString& current) override
    {
        return setup::frmPaymentMethods::ShowYourself(current);
    }

    // Clients

    void OpenClient(ClientID client) override { clients::frmClients::Open(client); }

    void OpenClientInSharedWindow(ClientID client) override { clients::frmClients::OpenShared(client); }

    void RefreshClient(ClientID client) override { clients::frmClients::Refresh(client); }

    void RefreshClientJobs() override { clients::frmClients::RefreshAllJobs(); }

    std::optional<QDate> AskGenerationDate() override { return clients::dlgFromDate::GetGenerationDate(); }

    // Scheduling

    void OpenVisit(DiaryID visit, ClientID client) override
    {
        scheduling::frmVisit::ShowVisit(visit, client);
    }

    void RescheduleClient(ClientID client) override
    {
        scheduling::frmClients_RescheduleFutureDuzo::ShowYourself(client);
    }

    void EditSuburbOrder() override { scheduling::frmSuburb_Position::ShowYourself(); }

    // Diary

    void OpenJob(DiaryID job, ClientID client) override { diary::frmDuzo::ShowJob(job, client); }

    void PriceMonthlyJobs(ClientID client, const QString& clientName) override
    {
        diary::frmSetJobPricesForMonthly::LoadDuzoForThisClient(client, clientName);
    }

    void AttachJobsToInvoice(ClientID payer, InvoiceID invoice) override
    {
        diary::frmListOfDuzo::ShowYourself(payer, invoice);
    }

    void OpenJobsAndPaymentsChecker() override { diary::frmDuzoAndPaymentChecker::ShowYourself(); }

    void RefreshDiary() override { diary::frmDiary::Refresh(); }

    // Quotes

    void OpenQuoteAppointment(DiaryID appointment) override { quotes::frmQuote::ShowQuote(appointment); }

    // Billing

    PaymentID OpenPayment(ClientID client, PaymentID payment, Money amount, DiaryID job) override
    {
        return billing::frmPayments::ShowPayment(client, payment, amount, job);
    }

    void OpenPaymentOptions(ClientID client, DiaryID job, Money amount) override
    {
        billing::dlgPaymentOptions::ShowYourself(client, job, amount);
    }

    void OpenInvoice(InvoiceID invoice, ClientID client, DiaryID job) override
    {
        billing::frmInvoice::ShowYourself(invoice, client, job);
    }

    void OpenInvoiceOptions(DiaryID job, ClientID client, DateRange days) override
    {
        billing::dlgInvoiceOptions::ShowYourself(job, client, days);
    }

    // Operational reports

    std::optional<DateRange> AskDateRange() override { return reports::dlgDates::Ask(); }

    void PrintDiary(DateRange days, EmployeeID employee, DiaryOrder order) override
    {
        ShowReport(reports::PrintDiary, days, employee, order);
    }

    void PrintDailyDiaryTotals(DateRange days) override { ShowReport(reports::PrintDailyDiaryTotals, days); }

    void PrintOverdueDuzo(DateRange days) override { ShowReport(reports::PrintOverdueDuzo, days); }

    void PrintJobSummary(DateRange days, bool showDetails) override
    {
        ShowReport(reports::PrintJobSummary, days, showDetails);
    }

    void PrintClientsListByStatus(ClientGroup group) override
    {
        ShowReport(reports::PrintClientsListByStatus, group);
    }

    void PrintClientsListBySuburb(ClientGroup group) override
    {
        ShowReport(reports::PrintClientsListBySuburb, group);
    }

    void EmailLastDocument() override { reports::frmReportViewer::EmailLastDocument(); }

    // Client documents

    void PrintInvoices(const QString& name, Prices prices, Rendering rendering, Delivery delivery) override
    {
        reports::DeliverInvoices(name, prices, rendering, delivery);
    }

    void PrintStatements(DateRange period, Prices prices, Rendering rendering) override
    {
        reports::DeliverStatements(period, prices, rendering);
    }

    void PrintReminders(Prices prices, Rendering rendering) override
    {
        reports::DeliverReminders(prices, rendering);
    }

    void PrintQuote(const QString& clientName, QuoteID quote, ClientID client, Prices prices) override
    {
        reports::DeliverQuote(clientName, quote, client, prices);
    }

    // Financial reports

    void PrintInvoiceList(DateRange days, InvoiceListOrder order) override
    {
        ShowGuardedReport("PrintInvoiceList", reports::PrintInvoiceList, days, order);
    }

    void PrintDebtorCreditor(DebtorOrder order, bool allStatuses) override
    {
        ShowGuardedReport("PrintDebtorCreditor", reports::PrintDebtorCreditor, order, allStatuses);
    }

    void PrintPayInSlip(BankingID banking) override
    {
        ShowGuardedReport("PrintPayInSlip", reports::PrintPayInSlip, banking);
    }

    void PrintPurchases(DateRange days, PurchaseOrder order) override
    {
        ShowGuardedReport("PrintPurchases", reports::PrintPurchases, days, order);
    }

    // Import

    std::optional<QString> CarryOverIfJet(const QString& path) override
    {
        return importing::CarryOverIfJet(path);
    }

    // The program

    void EmailErrorReport(const QString& report) override { webservice::SendErrorReport(report); }

    void CloseMainWindow() override { mProgram.MainWindow()->Exit(); }

private:
    const Program& mProgram;
};

} // namespace

std::unique_ptr<Navigator> MakeAppNavigator(const Program& program)
{
    return std::make_unique<AppNavigator>(program);
}

} // namespace duzo
