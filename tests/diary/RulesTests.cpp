#include "diary/modChecker.h"
#include "diary/modJobs.h"
#include "diary/modSchedule.h"
#include "support/book/Book.h"

namespace duzo::diary {
namespace {

using testing::ElementsAre;
using DiaryRules = BookTest;

const QDate kDay(2025, 3, 4);
const DateRange kMarch = MonthOf(kDay);

template <class Rows>
std::vector<DiaryID> KeysOf(const Rows& rows)
{
    std::vector<DiaryID> keys;
    for (const auto& row : rows)
        keys.push_back(row.id);
    return keys;
}

std::pair<Money, Money> PriceAndTax(DiaryID job)
{
    const Record row = ExecuteSQL("SELECT Total_Price, Total_GST FROM Diary WHERE Diary_ID = ?", job)[0];
    return {row[0].Amount(), row[1].Amount()};
}

TEST_F(DiaryRules, AJobSavedUnderAnotherClientLeavesTheFormerBalance)
{
    const auto former = AddClient("Ng");
    const auto other = AddClient("Orr");
    const DateTime afternoon{kDay, QTime(14, 30)};
    Job job = *FindJob(AddDoneJob(former, "2025-03-04", 55_dollars, {{"Schedule_Date", afternoon}}));
    RecomputeAmountOwing(former);

    job.client = other;
    SaveJob(job);

    EXPECT_EQ(AmountOwing(former), 0_dollars);
    EXPECT_EQ(AmountOwing(other), 55_dollars);
    EXPECT_EQ(Stored("SELECT Schedule_Date FROM Diary").Moment(), afternoon);
}

TEST_F(DiaryRules, LinesSetTheTotalItsTaxAndTheBalance)
{
    const auto client = AddClient("Ng");
    const auto service = AddService("Edges");
    const DiaryID job = SaveJob({.client = client, .day = kDay, .status = DiaryStatus::JobDone});

    for (int line = 0; line < 3; ++line)
        AddJobLine(job, service, 10.05_dollars);
    EXPECT_EQ(PriceAndTax(job), std::pair(30.15_dollars, 2.74_dollars));
    EXPECT_EQ(Stored("SELECT SUM(GST) FROM Diary_Services").Amount(), 2.73_dollars);
    EXPECT_EQ(AmountOwing(client), 30.15_dollars);

    ChangeJobLine(job, LinesOf(job)[0].id, service, 1250.004_dollars);
    EXPECT_EQ(AmountOwing(client), 1270.10_dollars);

    for (const JobLine& line : LinesOf(job))
        RemoveJobLine(job, line.id);
    EXPECT_EQ(PriceAndTax(job), std::pair(0_dollars, 0_dollars));
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(DiaryRules, NothingIsWrittenForAJobThatHasGone)
{
    const auto client = AddClient("Ng");
    const DiaryID kept = AddJob(client, "2025-03-04", 55_dollars);
    const DiaryID gone(99);

    EXPECT_THROW(SaveJob({.id = gone, .client = client}), RecordGone);
    EXPECT_THROW(AddJobLine(gone, AddService("Edges"), 5_dollars), RecordGone);
    EXPECT_THROW(ChangeJobStatus(gone, DiaryStatus::JobDone), RecordGone);
    EXPECT_THROW(ShareAmongJobs(20_dollars, {kept, gone}), RecordGone);

    EXPECT_EQ(CountRows("Diary_Services"), 1);
    EXPECT_EQ(PriceAndTax(kept).first, 55_dollars);
}

TEST_F(DiaryRules, TheScheduleCountsUncancelledJobsEvenOfClientsWhoLeft)
{
    SetClock({kDay});
    const auto client = AddClient("Ng");
    const auto left = AddClient("Orr", {{"Status", "CANCELLED"}});
    const auto yesterday = AddJob(left, "2025-03-03", 1_dollars, {{"Sequence", 1}});
    AddJob(left, "2025-03-04", 2_dollars, {{"Employee_ID", std::nullopt}});
    const auto visit = AddJob(client, "2025-03-04", 4_dollars, {{"Status", "V"}, {"Sequence", 2}});
    const auto cancelled = AddJob(client, "2025-03-04", 8_dollars, {{"Status", "JC"}, {"Sequence", 3}});
    const auto late =
        AddJob(client, "2025-03-04", 16_dollars, {{"Schedule_Date", EndOfDay(kDay)}, {"Sequence", 4}});
    AddJob(client, "2025-03-05", 32_dollars);
    AddJob(ClientID(99), "2025-03-04", 64_dollars);

    const Schedule schedule = ScheduleFor({kDay.addDays(-1), kDay}, {}, DiaryOrder::Sequence);

    EXPECT_THAT(KeysOf(schedule.entries), ElementsAre(yesterday, visit, cancelled, late));
    EXPECT_EQ(schedule.jobCount, 3);
    EXPECT_EQ(schedule.jobsAmount, 19_dollars);
    EXPECT_TRUE(schedule.lacksAnEmployee);
}

TEST_F(DiaryRules, TheScheduleFollowsTheSequenceOrTheSuburbsAndListsARowOnce)
{
    for (const auto& [suburb, position] : {std::pair("KEW", 1), {"Kew", 3}, {"Box Hill", 2}})
        InsertRow("Suburb_Position", {{"Suburb_Name", suburb}, {"Position", position}});
    const auto helper = AddEmployee("Sam");
    const auto kew = AddJob(AddClient("A", {{"Suburb", "Kew"}}), "2025-03-04", 5_dollars);
    const auto boxHill = AddJob(AddClient("B", {{"Suburb", "Box Hill"}}), "2025-03-09", 5_dollars);
    const auto elsewhere = AddJob(AddClient("C"), "2025-03-04", 5_dollars, {{"Employee_ID", helper}});
    AddJobLine(kew, AddService("Edges"), 5_dollars);
    SaveSequence({boxHill, elsewhere, kew});

    const auto listed = [](EmployeeID employee, DiaryOrder order) {
        return KeysOf(ScheduleFor(kMarch, employee, order).entries);
    };
    EXPECT_THAT(listed({}, DiaryOrder::Sequence), ElementsAre(boxHill, elsewhere, kew));
    EXPECT_THAT(listed({}, DiaryOrder::Suburb), ElementsAre(elsewhere, kew, boxHill));
    EXPECT_THAT(listed(helper, DiaryOrder::Sequence), ElementsAre(elsewhere));
}

TEST_F(DiaryRules, JobsOfOneClientInOnePlaceFollowTheLowestServiceOfTheirLines)
{
    const auto client = AddClient("Ng");
    const auto mowing = AddService("Mowing");
    const auto edges = AddService("Edges");
    const auto onlyEdges = AddJob(client, "2025-03-04", 5_dollars);
    const auto both = AddJob(client, "2025-03-11", 5_dollars);
    const auto noLines = AddJob(client, "2025-03-18", 5_dollars);
    const auto edgesAndNone = AddJob(client, "2025-03-25", 5_dollars);
    ExecuteSQL("UPDATE Diary_Services SET Service_ID = ? WHERE Diary_ID = ?", edges, onlyEdges);
    ExecuteSQL("UPDATE Diary_Services SET Service_ID = NULL WHERE Diary_ID = ?", edgesAndNone);
    ExecuteSQL("DELETE FROM Diary_Services WHERE Diary_ID = ?", noLines);
    for (const DiaryID job : {both, edgesAndNone})
        InsertRow("Diary_Services", {{"Diary_ID", job}, {"Service_ID", edges}});
    ASSERT_EQ(Stored("SELECT Service_ID FROM Diary_Services WHERE Diary_ID = ?", both).As<ServiceID>(),
              mowing);

    // A line without a service counts for nothing, and a job without a service comes first.
    EXPECT_THAT(KeysOf(ScheduleFor(kMarch, {}, DiaryOrder::Sequence).entries),
                ElementsAre(noLines, both, onlyEdges, edgesAndNone));
    EXPECT_THAT(KeysOf(ScheduleFor(kMarch, {}, DiaryOrder::Suburb).entries),
                ElementsAre(onlyEdges, both, noLines, edgesAndNone));
}

TEST_F(DiaryRules, EachChoiceListsItsStatusesTheLatestEnteredFirst)
{
    const auto client = AddClient("Ng");
    for (const char* status : {"QP", "V", "JC", "JI", "JU", "JD", "J"})
        AddJob(client, "2025-03-31", 5_dollars, {{"Status", status}});

    for (const auto& [choice, expected] : {std::pair(JobChoice::All, "J JD JU JI JC"),
                                           {JobChoice::Uncancelled, "J JD JU JI V QP"},
                                           {JobChoice::NotDone, "J"},
                                           {JobChoice::Done, "JD JU JI"},
                                           {JobChoice::Cancelled, "JC"}}) {
        QStringList statuses;
        for (const ListedJob& job : JobsIn(kMarch, choice))
            statuses << job.status;
        EXPECT_EQ(statuses.join(' '), expected);
    }
}

TEST_F(DiaryRules, AMonthlyAmountIsSharedEquallyAndTheLeftoverCentsGoNowhere)
{
    const auto client = AddClient("Ng");
    const auto oneLine = AddDoneJob(client, "2025-03-04", 5_dollars);
    const auto twoLines = AddDoneJob(client, "2025-03-11", 5_dollars);
    AddJobLine(twoLines, AddService("Edges"), 5_dollars);
    const auto noLines = SaveJob({.client = client, .day = kDay, .status = DiaryStatus::Job});

    ShareAmongJobs(100_dollars, {oneLine, twoLines, noLines});

    for (const DiaryID job : {oneLine, twoLines, noLines})
        EXPECT_EQ(PriceAndTax(job), std::pair(33.33_dollars, 3.03_dollars));
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM Diary_Services WHERE Diary_ID = ? AND Price = ? AND GST = ?",
                     twoLines, 16.66_dollars, 1.51_dollars)
                  .Integer(),
              2);
    EXPECT_EQ(AmountOwing(client), 66.66_dollars);
}

TEST_F(DiaryRules, TheAuditOfAPayerTakesInItsSites)
{
    const auto payer = AddClient("Agency");
    const auto site = AddSite("Flat 2", payer);
    const auto own = AddDoneJob(payer, "2025-03-01", 10_dollars);
    const auto older = AddDoneJob(site, "2025-03-04", 20_dollars);
    const auto newer = AddJob(site, "2025-03-11", 40_dollars, {{"Status", "JI"}});
    AddJob(site, "2025-03-18", 80_dollars);
    AddPayment(payer, 30_dollars, {own, older});
    AddPayment(site, 5_dollars);
    RecomputeAmountOwing(payer);

    const Audit audit = AuditOf(payer);
    EXPECT_THAT(KeysOf(audit.jobs), ElementsAre(own, newer, older));
    EXPECT_EQ(audit.ownPayments.size(), 1U);
    EXPECT_EQ(audit.sitePayments.size(), 1U);
    EXPECT_EQ(audit.Owing(), 35_dollars);
    EXPECT_TRUE(AuditOf(site).jobs.empty());

    const StoredBalance ofSite = StoredBalances().back();
    EXPECT_FALSE(ofSite.paysForItself);
    EXPECT_EQ(ofSite.payerName, "Agency");
    EXPECT_EQ(ofSite.owing, 35_dollars);
}

} // namespace
} // namespace duzo::diary
