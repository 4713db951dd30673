#include "Screenshots.h"

#include "platform/paper/windows/DocumentPreview.h"
#include "platform/paper/windows/PrintGrid.h"
#include "reports/windows/frmDateRange.h"
#include "support/documents/Documents.h"

namespace duzo::screenshots {
namespace {

using ReportScenes = Scene;

void ShootReport(const Window& viewer, const QString& name)
{
    ShootPages(viewer.Control<DocumentPreview>("pvwDocument").Shown(), "report-" + name);
    viewer.Click("cmdClose");
}

TEST_F(ReportScenes, TheWindow)
{
    const Window dates = Menu("Reports", "Duzo list");
    Shoot(dates, "reports-dates");
    const Window viewer = dates.Click("cmdOK");
    Shoot(viewer, "reports-window");
    ShootReport(viewer, "jobs-list");
}

TEST_F(ReportScenes, Dialogs)
{
    const Window workDone = Menu("Reports", "Work done for clients").Tick("chkTickUntickAll");
    Shoot(workDone, "reports-clients-and-dates");
    ShootReport(workDone.Click("cmdPreview"), "work-done");
    workDone.Click("cmdCancel");

    const Window payments = Menu("Reports", "Payments received");
    Shoot(payments.Click("optByAccount"), "reports-clients-and-sort-order");
    Shoot(Do([] { reports::frmDateRange::ShowDateRange("Date Range", MonthOf(Today())); }),
          "reports-date-range");
}

TEST_F(ReportScenes, Pages)
{
    const DateRange month = MonthOf(Today());
    ShootReport(Do([] {
                    Navigate().PrintDiary({Today(), Today().addDays(2)}, {}, DiaryOrder::Sequence);
                }),
                "work-sheet");
    ShootReport(Do([=] { Navigate().PrintDailyDiaryTotals(month); }), "daily-totals");
    ShootReport(Do([=] { Navigate().PrintJobSummary(month, true); }), "job-summary");
    ShootReport(Do([=] { Navigate().PrintOverdueDuzo(month); }), "overdue-jobs");
    ShootReport(Do([] { Navigate().PrintClientsListByStatus(ClientGroup::All); }), "clients-by-status");
    ShootReport(Do([] { Navigate().PrintClientsListBySuburb(ClientGroup::All); }), "clients-by-suburb");
}

TEST_F(ReportScenes, FinancialPages)
{
    ShootReport(
        Menu("Reports", "Profit and loss", "Without GST").EnterDate("dtFrom", "2024-07-01").Click("cmdOK"),
        "profit-and-loss");
    Front("dlgDates").Click("cmdCancel");
    ShootReport(Menu("Reports", "GST").Click("cmdOK"), "tax");
    Front("dlgDates").Click("cmdCancel");
    const Window payments = Menu("Reports", "Payments received").Tick("chkTickUntickAll");
    ShootReport(payments.Click("optByPaymentDate").Click("cmdPreview"), "payments");
    payments.Click("cmdCancel");

    const DateRange month = MonthOf(Today().addMonths(-1));
    const auto banking = Stored("SELECT MAX(Banking_ID) FROM Bankings").As<BankingID>();
    ShootReport(Do([=] { Navigate().PrintInvoiceList(month, InvoiceListOrder::Client); }), "invoice-list");
    ShootReport(Do([] { Navigate().PrintDebtorCreditor(DebtorOrder::AmountOwing, false); }), "debtors");
    ShootReport(Do([=] { Navigate().PrintPurchases(month, PurchaseOrder::Account); }), "purchases");
    ShootReport(Do([=] { Navigate().PrintPayInSlip(banking); }), "pay-in-slip");
}

TEST_F(ReportScenes, APrintedGrid)
{
    FakePrinters printers;
    const Window dialog = Menu("Reports", "Work done for clients").Grid("grdClients").Click(1, "");
    PrintGrid(dialog.Control<Grid>("grdClients"), "Clients");
    ShootPages(printers.jobs.at(0).document, "report-grid");
}

} // namespace
} // namespace duzo::screenshots
