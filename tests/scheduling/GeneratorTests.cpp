#include "Schedule.h"

#include "core/Holidays.h"
#include "core/modUpgrader.h"
#include "scheduling/DiaryEntries.h"
#include "scheduling/modCrunchers.h"

namespace duzo::scheduling {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Generator : public BookTest {
protected:
    Generator()
    {
        ExecuteSQL("UPDATE infOptions SET Days_To_Advance_Schedule = ?", gDaysToAdvanceSchedule = 14);
    }

    static void StartOn(QDate day)
    {
        SetClock({day, QTime(8, 0)});
        LoadHolidaysIntoArray();
        AdvanceScheduleGlobally(Generation::AddMissing);
    }

    const ServiceID mowing = AddService("Mowing");
    const ServiceID edging = AddService("Edging");
    const ClientID client = AddClient("Ng");
};

TEST_F(Generator, EachKindOfServiceGetsItsDays)
{
    AddHoliday("2025-03-11");
    AddHoliday("2025-03-20");
    AddHoliday("2025-03-21");
    const struct {
        const char* type;
        QString nextVisit;
        int frequency;
        QStringList days;
        QString nextVisitAfter;
    } cases[] = {
        {"Regular", "2025-03-12", 7, {"03-12", "03-19", "03-26"}, "2025-03-12"},
        {"REGULAR", "2025-03-02", 7, {"03-16", "03-23"}, "2025-03-16"},
        {"Regular", "2025-03-13", 7, {"03-13", "03-22"}, "2025-03-13"},
        // Yesterday's holiday moves its job into the window, and never shifts the series.
        {"Regular", "2025-03-04", 7, {"03-12", "03-18", "03-25"}, "2025-03-11"},
        {"Regular", "2025-01-01", 14, {"03-12", "03-26"}, "2025-03-12"},
        {"Regular", "2025-03-19", 1, {"03-19", "03-22", "03-23", "03-24", "03-25", "03-26"}, "2025-03-19"},
        {"Regular", "2025-03-02", 0, {}, "2025-03-02"},
        {"Regular", "2025-03-12", -7, {}, "2025-03-12"},
        {"Regular", "", 7, {}, ""},
        {"Casual", "2025-03-26", 7, {"03-26"}, "2025-03-26"},
        {"Casual", "2025-03-11", 0, {"03-12"}, "2025-03-11"},
        {"Casual", "2025-03-10", 7, {}, "2025-03-10"},
        {"Casual", "2025-03-27", 0, {}, "2025-03-27"},
        {"Cancelled", "2025-03-05", 7, {}, "2025-03-05"},
    };
    for (const auto& [type, nextVisit, frequency, days, nextVisitAfter] : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(type, nextVisit).arg(frequency).toStdString());
        const ClientID one = AddClient("One");
        const auto service = Book(one, mowing, nextVisit, frequency, {{"Status", type}});
        AdvanceScheduleForClient(one);
        EXPECT_EQ(DiaryOf(one).replaceInStrings(" J MOW", ""), days);
        EXPECT_EQ(NextVisitOf(service).toString(Qt::ISODate), nextVisitAfter);
    }
}

TEST_F(Generator, ServicesOfOneDayAndEmployeeShareARowAtTheEndOfTheDay)
{
    AddJob(AddClient("Early"), "2025-03-13", 10_dollars, {{"Sequence", 7}});
    const auto main = Book(client, mowing, "2025-03-13", 28, {{"Price", 110_dollars}, {"Notes", "Dog"}});
    Book(client, edging, "2025-03-20", 3,
         {Following(main),
          {"Status", "Casual"},
          {"Employee_ID", 9},
          {"Price", 45_dollars},
          {"Notes", "Gate"}});
    Book(client, AddService("Pruning"), "2025-03-13", 28,
         {Following(ClientServiceID(99)), {"Employee_ID", AddEmployee("Sam")}});

    AdvanceScheduleForClient(client);

    EXPECT_THAT(DiaryOf(client), ElementsAre("03-13 J MOW, EDG", "03-13 J PRU"));
    const RecordSet rows = ExecuteSQL("SELECT * FROM Diary WHERE Client_ID = ? ORDER BY Diary_ID", client);
    EXPECT_EQ(rows[0]["Notes"].Text(), "Dog /// Gate");
    EXPECT_EQ(rows[0]["Total_Price"].Amount(), 155_dollars);
    EXPECT_EQ(rows[0]["Total_GST"].Amount(), 14.09_dollars);
    EXPECT_EQ(rows[0]["Sequence"].Integer(), 8);
    EXPECT_EQ(rows[1]["Sequence"].Integer(), 9);
    EXPECT_TRUE(rows[1]["Notes"].IsNull());
    EXPECT_EQ(CountRows("Diary_Services WHERE Frequency = 28"), 3);
}

TEST_F(Generator, AFollowerKeepsUpWhenTheWindowStartsInThePast)
{
    const auto main = Book(client, mowing, "2025-03-03", 7);
    Book(client, edging, "", 0, {Following(main)});

    AdvanceScheduleForClient(client, {Day("2025-03-01"), Day("2025-03-17")}, Generation::AddMissing);

    EXPECT_THAT(DiaryOf(client), ElementsAre("03-03 J MOW, EDG", "03-10 J MOW, EDG", "03-17 J MOW, EDG"));
    EXPECT_EQ(NextVisitOf(main), Day("2025-03-17"));
}

TEST_F(Generator, ARebuildReplacesOnlyWhatIsStillToDoAndUnbilled)
{
    Book(client, edging, "2025-03-12", 7, {Following(Book(client, mowing, "2025-03-12", 7))});
    AddHoliday("2025-03-26");
    AddJob(client, "2025-03-11", 55_dollars);
    AddInvoice(client, {AddJob(client, "2025-03-12", 55_dollars)});
    AddJob(client, "2025-03-14", 55_dollars);
    AddPayment(client, 55_dollars, {AddJob(client, "2025-03-15", 55_dollars)});
    InsertRow("Diary", {{"Client_ID", client}, {"Schedule_Date", Day("2025-03-16")}, {"Status", "V"}});
    AddDoneJob(client, "2025-03-19", 55_dollars);
    AddJob(client, "2025-03-27", 55_dollars, {{"Status", "JC"}});

    AdvanceScheduleGlobally(Generation::Rebuild);

    EXPECT_THAT(DiaryOf(client),
                ElementsAre("03-11 J MOW", "03-12 J MOW", "03-12 J EDG", "03-15 J MOW", "03-16 V",
                            "03-19 JD MOW", "03-19 J EDG", "03-27 JC MOW", "03-27 J EDG"));
    EXPECT_TRUE(LinesAreWhole());
}

TEST_F(Generator, ARebuildOfOneClientLeavesNoGapBeforeAnEndBeyondTheHorizon)
{
    Book(client, mowing, "2025-03-12", 14);
    ExecuteSQL("UPDATE infSystem SET Last_Schedule_Ending = ?", Day("2025-04-10"));
    AdvanceScheduleForClient(client);
    EXPECT_THAT(DiaryOf(client), ElementsAre("03-12 J MOW", "03-26 J MOW", "04-09 J MOW"));
}

TEST_F(Generator, AJobWhoseDayBecomesAHolidayIsNotDoubledByTheNextStart)
{
    Book(client, mowing, "2025-03-26", 7);
    StartOn(Today());
    AddHoliday("2025-03-26");
    StartOn(Day("2025-03-13"));
    EXPECT_THAT(DiaryOf(client), ElementsAre("03-26 J MOW"));
}

TEST_F(Generator, WhatWasMovedByHandIsNotPlacedAgainByLaterStarts)
{
    const ClientID prospect = AddClient("Prospect", {{"Status", "Quote only"}});
    AddHoliday("2025-03-25");
    AddHoliday("2025-03-26");
    const ClientID onLastDay = AddClient("On the last day");
    Book(client, mowing, "2025-03-25", 28);
    Book(onLastDay, mowing, "2025-03-27", 28);
    Book(prospect, mowing, "2025-03-13", 0);
    Book(prospect, edging, "2025-03-31", 0);
    StartOn(Day("2025-03-13"));
    ExecuteSQL("UPDATE Diary SET Schedule_Date = ?", Day("2025-03-24"));
    const ClientID neverScheduled = AddClient("New");
    Book(neverScheduled, mowing, "2025-03-27", 28);

    StartOn(Day("2025-03-14"));
    StartOn(Day("2025-03-15"));

    EXPECT_THAT(DiaryOf(client), ElementsAre("03-24 J MOW"));
    EXPECT_THAT(DiaryOf(onLastDay), ElementsAre("03-24 J MOW"));
    EXPECT_THAT(DiaryOf(prospect), ElementsAre("03-24 Q MOW", "03-24 Q EDG"));
    EXPECT_THAT(DiaryOf(neverScheduled), ElementsAre("03-27 J MOW"));
}

TEST_F(Generator, AJobMovedOffTheYearsLastDaySurvivesARebuildInJanuary)
{
    AddHoliday("2025-12-31");
    Book(client, mowing, "2025-12-31", 28);
    StartOn(Day("2025-12-30"));
    StartOn(Day("2026-01-02"));
    AdvanceScheduleGlobally(Generation::Rebuild);
    EXPECT_THAT(DiaryOf(client), ElementsAre("01-02 J MOW"));
}

TEST_F(Generator, AQuoteOnlyClientGetsOneAppointmentForEachDatedService)
{
    const ClientID prospect = AddClient("Prospect", {{"Status", "Quote only"}});
    AddHoliday("2025-03-03");
    Book(prospect, mowing, "2025-03-03", 7);
    Book(prospect, edging, "2025-03-03", 0, {{"Status", "Quote only"}});
    Book(prospect, AddService("Pruning"), "2025-09-01", 0);
    Book(prospect, AddService("Weeding"), "", 0);

    AdvanceScheduleForClient(prospect);
    StartOn(Day("2025-03-13"));

    EXPECT_THAT(DiaryOf(prospect), ElementsAre("03-04 Q MOW, EDG", "09-01 Q PRU"));
    EXPECT_TRUE(LinesAreWhole());
}

TEST_F(Generator, AClientThatHasLeftKeepsOnlyTodayAndWhatIsCharged)
{
    for (const char* status : {"Cancelled", "TRANSFERRED", "Bad debtor"}) {
        const ClientID one = AddClient(status, {{"Status", status}});
        Book(one, edging, "2025-03-12", 7);
        AddJob(one, "2025-03-12", 55_dollars);
        AddJob(one, "2025-03-13", 55_dollars);
        AddJob(one, "2025-03-14", 55_dollars, {{"Status", "JC"}});
        AddDoneJob(one, "2025-03-15", 55_dollars);
        AddInvoice(one, {AddJob(one, "2025-03-16", 55_dollars)});
        AddPayment(one, 55_dollars, {AddJob(one, "2025-03-17", 55_dollars)});
        const QStringList all = DiaryOf(one);
        const QStringList kept{"03-12 J MOW", "03-15 JD MOW", "03-16 J MOW", "03-17 J MOW"};

        AdvanceScheduleGlobally(Generation::Rebuild);

        EXPECT_EQ(DiaryOf(one), status == QString("Bad debtor") ? all : kept) << status;
    }
    EXPECT_TRUE(LinesAreWhole());
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(Generator, AClientThatFailsKeepsItsScheduleAndStopsNoOther)
{
    const ClientID other = AddClient("Other");
    AddJob(client, "2025-03-14", 55_dollars);
    Book(client, mowing, "2025-03-05", 14);
    Book(other, mowing, "2025-03-20", 14);
    const auto refusal = RefuseStatement("UPDATE ON Client_Services");

    EXPECT_THAT([] { AdvanceScheduleGlobally(Generation::Rebuild); },
                ThrowsMessage<Failure>(HasSubstr("Ng")));

    EXPECT_THAT(DiaryOf(client), ElementsAre("03-14 J MOW"));
    EXPECT_THAT(DiaryOf(other), ElementsAre("03-20 J MOW"));
}

TEST_F(Generator, TheNextStartMakesUpTheDaysThatAFailedClientMissed)
{
    Book(client, mowing, "2025-03-13", 14);
    StartOn(Today());
    {
        const auto refusal = RefuseStatement("INSERT ON Diary");
        EXPECT_THROW(StartOn(Day("2025-03-17")), Failure);
    }
    StartOn(Day("2025-03-18"));
    EXPECT_THAT(DiaryOf(client), ElementsAre("03-13 J MOW", "03-27 J MOW"));
}

TEST_F(Generator, AHorizonOfNoDaysSchedulesNothing)
{
    gDaysToAdvanceSchedule = 0;
    Book(client, mowing, "2025-03-12", 7);
    AdvanceScheduleGlobally(Generation::Rebuild);
    EXPECT_THAT(DiaryOf(client), IsEmpty());
    EXPECT_TRUE(GetFieldValue("infSystem.Last_Schedule_Ending").IsNull());
}

TEST_F(Generator, TheUpgradeFillsAnEmptyScheduleAndLeavesALiveOneAlone)
{
    const auto stale = Book(client, mowing, "2024-03-15", 7);
    AddJob(client, "2025-03-20", 20_dollars);
    ExecuteSQL("UPDATE Diary_Services SET Service_ID = ?", edging);
    const ClientID moved = AddClient("Moved by hand");
    Book(moved, mowing, "2025-03-13", 28);
    AddJob(moved, "2025-03-15", 55_dollars);
    const auto later = Book(AddClient("Starts later"), mowing, "2025-08-01", 7);
    AddHoliday("2025-03-14");
    gHolidays.clear();
    gDaysToAdvanceSchedule = 0;

    for (int run = 0; run < 2; ++run) {
        ExecuteSQL("UPDATE infSystem SET Database_Version = 56");
        modUpgrader::Initialize(RealignNextVisits);

        EXPECT_EQ(NextVisitOf(stale), Day("2025-03-14"));
        EXPECT_THAT(DiaryOf(client), ElementsAre("03-15 J MOW", "03-20 J MOW", "03-21 J MOW"));
        EXPECT_THAT(DiaryOf(moved), ElementsAre("03-15 J MOW"));
        EXPECT_EQ(NextVisitOf(later), Day("2025-08-01"));
    }
}

TEST_F(Generator, TaxIsRecomputedAtTheExactRateAndOnlyTheTotalRounded)
{
    const DiaryID job = AddJob(client, "2025-03-12", 50_dollars);
    InsertRow("Diary_Services", {{"Diary_ID", job}, {"Price", 50_dollars}});
    const auto bare = Insert<DiaryID>("Diary", {{"Total_GST", 3_dollars}});
    ExecuteSQL("UPDATE infOptions SET GST_Percentage = '0.125'");

    RecalculateDiaryGST(job);
    RecalculateDiaryGST(bare);

    EXPECT_THAT(ExecuteSQL("SELECT GST FROM Diary_Services").List<Money>(),
                ElementsAre(5.5556_dollars, 5.5556_dollars));
    EXPECT_THAT(ExecuteSQL("SELECT Total_GST FROM Diary ORDER BY Diary_ID").List<Money>(),
                ElementsAre(11.11_dollars, 3_dollars));
}

TEST_F(Generator, DeletingADoneJobTakesItsLinesAndItsCharge)
{
    const ClientID site = AddSite("Site", client);
    AddDoneJob(site, "2025-03-03", 20_dollars);
    DeleteDiaryEntry(AddDoneJob(site, "2025-03-04", 55_dollars));
    EXPECT_EQ(AmountOwing(client), 20_dollars);
    EXPECT_TRUE(LinesAreWhole());
}

} // namespace
} // namespace duzo::scheduling
