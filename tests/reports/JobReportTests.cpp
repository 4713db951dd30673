#include "ReportTest.h"
#include "reports/modClientsToPrint.h"
#include "reports/rptDailyDiaryTotals.h"
#include "reports/rptDuzoList.h"
#include "reports/rptJobSummary.h"
#include "reports/rptOverdueDuzo.h"
#include "reports/rptWorkDone.h"

namespace duzo::reports {
namespace {

using testing::ElementsAre;

class JobReports : public ReportTest {
protected:
    const ClientID ng = AddClient("Ng", Address());
    const ClientID abel = AddClient("Abel|Co");
};

TEST_F(JobReports, TheListGivesEachDayItsJobsByNameAndATotalUnlessThatIsNothing)
{
    AddJob(ng, "2025-03-03", 55_dollars, {{"Description", "Lawn"}});
    AddJob(abel, "2025-03-03", 10.05_dollars, {{"Status", "JI"}, {"Description", "Hedge"}});
    AddJob(ng, "2025-03-04", {}, {{"Total_Price", std::nullopt}, {"Description", "Free"}});
    AddJob(ng, "2025-03-31", 5_dollars,
           {{"Schedule_Date", Moment("2025-03-31 23:59:30")}, {"Description", "Late"}});
    AddJob(ng, "2025-04-01", 1_dollars);
    for (const char* unlisted : {"JC", "V", "Q"})
        AddJob(ng, "2025-03-03", 1_dollars, {{"Status", unlisted}});

    EXPECT_THAT(Rows(PrintDuzoList, march),
                ElementsAre("Client|Address|Phone|Job status|Job Description|Price", "Monday March 03, 2025",
                            "Abel|Co|   ||Job DONE|Hedge|$10.05",
                            "Ng|4 Elm St Kew 3101||Job NOT DONE|Lawn|$55.00", "|Total|$65.05", "",
                            "Tuesday March 04, 2025", "Ng|4 Elm St Kew 3101||Job NOT DONE|Free|",
                            "Monday March 31, 2025", "Ng|4 Elm St Kew 3101||Job NOT DONE|Late|$5.00",
                            "|Total|$5.00", "|Grand Total|$70.05"));
    EXPECT_THAT(Paragraphs(report.document),
                ElementsAre("Kestro's Duzo System", "List Of Duzo from 01-Mar-2025 to 31-Mar-2025",
                            "Print date: Wed 12-Mar-2025"));
}

TEST_F(JobReports, OverdueAreTheOpenJobsQuotesAndVisits)
{
    for (const char* status : {"J", "Q", "V", "JD", "JI", "JC", "VD", "QP"})
        AddJob(abel, "2025-03-03", 10_dollars, {{"Status", status}, {"Description", status}});

    EXPECT_THAT(Body(PrintOverdueDuzo, march),
                ElementsAre("Monday March 03, 2025", "Abel|Co|   ||J|$10.00", "Abel|Co|   ||Q|$10.00",
                            "Abel|Co|   ||V|$10.00", "|Total|$30.00", "|Grand Total|$30.00"));
}

TEST_F(JobReports, TheSummaryTotalsEachServiceOfEachDay)
{
    const DiaryID job = AddJob(ng, "2025-03-03", 55_dollars);
    InsertRow("Diary_Services", {{"Diary_ID", job},
                                 {"Service_ID", AddService("Edging")},
                                 {"Price", 2_dollars},
                                 {"GST", std::nullopt}});
    AddDoneJob(abel, "2025-03-03", 11_dollars);
    AddJob(ng, "2025-03-04", 22_dollars);
    AddJob(ng, "2025-03-04", 99_dollars, {{"Status", "JC"}});

    EXPECT_THAT(Rows(PrintJobSummary, march, false),
                ElementsAre("Service|Price|GST inc.", "   Edging|$2.00|$0.00", "   Mowing|$66.00|$6.00",
                            "03-Mar-2025 total|$68.00|$6.00", "", "   Mowing|$22.00|$2.00",
                            "04-Mar-2025 total|$22.00|$2.00", "Grand Total|$90.00|$8.00"));
    EXPECT_THAT(Body(PrintJobSummary, march, true).mid(0, 5),
                ElementsAre("      Edging|$2.00|", "   Edging|$2.00|$0.00", "      Mowing|$55.00|$5.00",
                            "      Mowing|$11.00|$1.00", "   Mowing|$66.00|$6.00"));
}

TEST_F(JobReports, WorkDoneKeepsNamesakesApartAndHeadsANamelessClient)
{
    const ClientID namesake = AddClient("Ng");
    const ClientID nameless = AddClient("");
    AddDoneJob(ng, "2025-03-03", 11_dollars);
    AddDoneJob(namesake, "2025-03-04", 22_dollars, {{"Status", "JI"}});
    AddDoneJob(ng, "2025-03-05", 33_dollars);
    AddJob(ng, "2025-03-06", 99_dollars);
    AddDoneJob(nameless, "2025-03-03", 0_dollars);
    AddDoneJob(abel, "2025-03-03", 99_dollars);
    SetClientsToPrint({ng, namesake, nameless});

    EXPECT_THAT(Body(PrintWorkDoneForClients, march, false),
                ElementsAre("   =>    ", "|03-Mar-2025|Mowing|Job DONE|$0.00|$0.00",
                            "Ng   => 4 Elm St Kew 3101", "|03-Mar-2025|Mowing|Job DONE|$11.00|$1.00",
                            "|05-Mar-2025|Mowing|Job DONE|$33.00|$3.00", "|Sub-Total|$44.00|$4.00",
                            "Ng   =>    ", "|04-Mar-2025|Mowing|Job DONE|$22.00|$2.00",
                            "|Sub-Total|$22.00|$2.00", "|Grand Total|$66.00|$6.00"));

    SetClientsToPrint({ng});
    EXPECT_THAT(
        Body(PrintWorkDoneForClients, march, true),
        ElementsAre("Ng   => 4 Elm St Kew 3101", "|Sub-Total|$44.00|$4.00", "|Grand Total|$44.00|$4.00"));
}

TEST_F(JobReports, DailyTotalsHaveOneCellADayAndOnlyThePeriodsJobs)
{
    const ClientID gone = AddClient("Gone", {{"Status", "Cancelled"}});
    AddJob(ng, "2025-02-03", 10_dollars);
    AddJob(gone, "2025-02-03", 5_dollars, {{"Schedule_Date", Moment("2025-02-03 14:00:00")}});
    AddJob(gone, "2025-02-04", 99_dollars, {{"Status", "JC"}});
    AddJob(ng, "2025-02-09", 7_dollars);
    AddJob(ng, "2025-02-26", {}, {{"Total_Price", std::nullopt}});
    AddJob(gone, "2025-03-05", 99_dollars);

    EXPECT_THAT(
        Body(PrintDailyDiaryTotals, DateRange{Day("2025-02-01"), Day("2025-02-28")}),
        ElementsAre("\n03 Feb\n\n$15.00\n\n2||||||\n09 Feb\n\n$7.00\n\n1", "||\n26 Feb\n\n\n\n1||||"));
}

TEST_F(JobReports, APeriodWithoutJobsStillHasItsTotals)
{
    AddDoneJob(ng, "2025-03-03", 11_dollars);
    SetClientsToPrint({ng});
    const DateRange reversed{march.to, march.from};

    EXPECT_THAT(Body(PrintDuzoList, reversed), ElementsAre("|Total|$0.00", "|Grand Total|$0.00"));
    EXPECT_THAT(Body(PrintDailyDiaryTotals, reversed), ElementsAre("||||||"));
    EXPECT_THAT(Body(PrintWorkDoneForClients, reversed, false),
                ElementsAre("|Sub-Total|$0.00|$0.00", "|Grand Total|$0.00|$0.00"));
    gTaxName.clear();
    EXPECT_THAT(
        Rows(PrintJobSummary, reversed, true),
        ElementsAre("Service|Price|", "   |$0.00|$0.00", " total|$0.00|$0.00", "Grand Total|$0.00|$0.00"));
}

} // namespace
} // namespace duzo::reports
