#include "Screenshots.h"

namespace duzo::screenshots {
namespace {

using DiaryScenes = Scene;

TEST_F(DiaryScenes, TheDay)
{
    const Window diary = Menu("Diary...");
    const WindowGrid day = diary.Grid("grdSchedule");
    day.PressButton(0, "cmdDoneUnPaid");
    day.PressButton(2, "cmdCancelled");
    day.Select(1);
    Shoot(diary, "diary-day");

    gUseButtonsInDiary = false;
    diary.Click("optShowDuzoBetween");
    diary.EnterDate("dtFrom", "2025-03-06");
    Shoot(diary.Click("cmdList"), "diary-week");
    Shoot(day.DoubleClick(0), "diary-job");
}

TEST_F(DiaryScenes, TheJobLists)
{
    Shoot(Menu("Financial", "Duzo"), "diary-jobs-list");

    const Window pricing = Do([] { Navigate().PriceMonthlyJobs(ClientID(1), "Margaret Abbott"); });
    Shoot(pricing.Tick("chkTickUntickAll"), "diary-monthly-prices");
    pricing.Click("cmdCancel");

    const auto invoice = Stored("SELECT MAX(Invoice_ID) FROM Invoices WHERE Client_ID = 10").As<InvoiceID>();
    const Window jobs = Do([=] { Navigate().AttachJobsToInvoice(ClientID(10), invoice); });
    jobs.EnterDate("dtStartDate", "2025-02-15");
    Shoot(jobs.Click("cmdList"), "diary-jobs-for-invoice");
}

TEST_F(DiaryScenes, TheChecker)
{
    const Window checker = Menu("Functions", "Client's Duzo and Payments");
    const WindowGrid clients = checker.Grid("grdClients");
    Shoot(clients.Select(clients.Find("Status", ClientStatus::BillingAddress)), "diary-checker-jobs");
    Shoot(checker.Pick("SSTab1", "Payments"), "diary-checker-payments");
}

} // namespace
} // namespace duzo::screenshots
