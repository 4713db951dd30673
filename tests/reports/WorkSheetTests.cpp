#include "ReportTest.h"
#include "reports/rptDiary.h"

namespace duzo::reports {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class WorkSheet : public ReportTest {
protected:
    /// The first line of text of each row below the header.
    QStringList Outline(EmployeeID employee = {}, DiaryOrder order = DiaryOrder::Sequence)
    {
        QStringList outline = Body(PrintDiary, march, employee, order);
        for (QString& row : outline)
            row = row.trimmed().section('\n', 0, 0);
        return outline;
    }

    void AddLine(DiaryID job, ServiceID service, Money price, int frequency)
    {
        InsertRow("Diary_Services",
                  {{"Diary_ID", job}, {"Service_ID", service}, {"Price", price}, {"Frequency", frequency}});
    }
};

TEST_F(WorkSheet, ARowHoldsWhatTheWorkerNeedsWithThePayersAmountOwingUpToDate)
{
    ColumnValues details = Address();
    details.insert(details.end(), {{"Phone_2", "555"}, {"Map", "45 C2"}, {"Notes", " Dog "}});
    const ClientID site = AddSite("Ng", AddClient("Agent"), details);
    AddDoneJob(site, "2025-02-10", 30_dollars);
    AddJob(site, "2025-02-24", 30_dollars, {{"Status", "JC"}});
    const DiaryID job = AddJob(site, "2025-03-10", 55_dollars, {{"Notes", "Side gate"}});
    ExecuteSQL("UPDATE Diary_Services SET Price = ?, Frequency = 14 WHERE Diary_ID = ?", 50_dollars, job);
    AddLine(job, AddService(" Edging "), 5_dollars, 28);
    AddJob(site, "2025-04-07", 55_dollars);
    ExecuteSQL("UPDATE Clients SET Account_Balance = 0");

    EXPECT_THAT(
        Body(PrintDiary, march, EmployeeID(), DiaryOrder::Sequence),
        ElementsAre("\nEMPLOYEE: Default\n", "Mon 10 Mar 2025",
                    "NG\nor 555\n4 Elm St \nKew 3101 (45 C2)\n"
                    "|Dog\nLAST: 24-Feb-2025\nNEXT: 07-Apr-2025\n"
                    "|Mowing $50.00\nEdging $5.00\nTotal: $55.00\n14, 28 days\nJob NOT DONE\nSide gate\n"
                    "|$30.00\n\nResult: \n\n________\n",
                    "Total Count (inc. Visits) = 1  Total Amount = $55.00", ""));
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(WorkSheet, EachEmployeeStartsAPageAndJobsWithoutOneComeFirst)
{
    const EmployeeID sam = AddEmployee("Sam");
    AddJob(AddClient("Null"), "2025-03-03", 10_dollars, {{"Employee_ID", std::nullopt}});
    AddJob(AddClient("Zero"), "2025-03-04", 20_dollars, {{"Employee_ID", 0}});
    AddJob(AddClient("Visited"), "2025-03-04", 5_dollars, {{"Employee_ID", sam}, {"Status", "V"}});

    EXPECT_THAT(Outline(), ElementsAre("EMPLOYEE:", "Mon 03 Mar 2025", "NULL", "Tue 04 Mar 2025", "ZERO",
                                       "Total Count (inc. Visits) = 2  Total Amount = $30.00", "",
                                       "EMPLOYEE: Sam", "Tue 04 Mar 2025", "VISITED"));
    EXPECT_EQ(report.document.PageCount(), 2);
    EXPECT_THAT(Outline(sam), ElementsAre("EMPLOYEE: Sam", "Tue 04 Mar 2025", "VISITED"));
}

TEST_F(WorkSheet, JobsThatTieInEitherOrderAreEachListedAndCountedOnce)
{
    const ClientID ng = AddClient("Ng", {{"Suburb", "Kew"}});
    const DiaryID first = AddJob(ng, "2025-03-03", 10_dollars);
    const DiaryID second = AddJob(ng, "2025-03-03", 20_dollars);
    const ServiceID edging = AddService("Edging");
    AddLine(first, edging, {}, 7);
    AddLine(second, edging, {}, 7);
    AddJob(AddClient("Abel", {{"Suburb", "Toorak"}}), "2025-03-03", 1_dollars);
    InsertRow("Suburb_Position", {{"Suburb_Name", "Toorak"}, {"Position", 1}});
    InsertRow("Suburb_Position", {{"Suburb_Name", "Kew"}, {"Position", 2}});

    const QString total = "Total Count (inc. Visits) = 3  Total Amount = $31.00";
    EXPECT_THAT(Outline().mid(2, 4), ElementsAre("NG", "NG", "ABEL", total));
    EXPECT_THAT(Outline({}, DiaryOrder::Suburb).mid(2, 4), ElementsAre("ABEL", "NG", "NG", total));
}

TEST_F(WorkSheet, ACancelledClientKeepsOnlyPastJobs)
{
    const ClientID gone = AddClient("Gone", {{"Status", "CANCELLED"}});
    AddJob(gone, "2025-03-11", 10_dollars);
    AddJob(gone, "2025-03-12", 20_dollars);

    EXPECT_THAT(Outline(), ElementsAre("EMPLOYEE: Default", "Tue 11 Mar 2025", "GONE",
                                       "Total Count (inc. Visits) = 1  Total Amount = $10.00", ""));
}

TEST_F(WorkSheet, AJobWhosePayerIsGoneIsListedWithoutAnAmountOwing)
{
    AddJob(AddClient("Ng", {{"Billing_Client_ID", 999}}), "2025-03-03", 10_dollars, {{"Status", "JI"}});

    const QStringList rows = Body(PrintDiary, march, EmployeeID(), DiaryOrder::Sequence);
    EXPECT_THAT(rows.value(2).toStdString(), EndsWith("JOB INVOICED\n|\n\nResult: \n\n________\n"));
}

} // namespace
} // namespace duzo::reports
