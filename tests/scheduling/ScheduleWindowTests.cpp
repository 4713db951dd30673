#include "Schedule.h"

#include "platform/system/Folders.h"
#include "platform/system/Programs.h"
#include "platform/system/Settings.h"
#include "scheduling/modCrunchers.h"
#include "scheduling/modSchedulingProblems.h"
#include "support/documents/Documents.h"
#include "support/harness/Harness.h"

namespace duzo::scheduling {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kProblemList = "frmListOfClientsWithSchedulingProblem";

class Schedules : public ProgramTest {
protected:
    Schedules()
    {
        ExecuteSQL("UPDATE infOptions SET Days_To_Advance_Schedule = ?", gDaysToAdvanceSchedule = 14);
        ExecuteSQL("UPDATE infSystem SET Last_Schedule_Ending = NULL");
    }

    static Window OpenProblemList()
    {
        return Menu("Functions", "List of clients with job scheduling problem");
    }
    Window Reschedule() const
    {
        return Do([this] { Navigate().RescheduleClient(client); });
    }

    /// Overwrites the page that holds the clients' services, which only the generator reads at start-up.
    static void DamageDatabase()
    {
        const auto page =
            Stored("SELECT rootpage FROM sqlite_schema WHERE name = 'Client_Services'").Integer();
        const auto size = Stored("PRAGMA page_size").Integer();
        CloseDatabase();
        QFile file(gDatabasePath);
        ASSERT_TRUE(file.open(QFile::ReadWrite) && file.seek((page - 1) * size));
        file.write(QByteArray(size, '\xff'));
    }

    const ServiceID mowing = AddService("Mowing");
    const ClientID client =
        AddClient("Ng", {{"Street_Number", "4"}, {"Street", "High St"}, {"Suburb", "Kew"}});
};

TEST_F(Schedules, AStartAddsWhatIsMissingAndRecreatingWipesOnceOffJobs)
{
    Book(client, mowing, "2025-03-13", 14);
    AddJob(client, "2025-03-28", 20_dollars);
    Launch();
    EXPECT_THAT(DiaryOf(client), ElementsAre("03-13 J MOW", "03-28 J MOW"));

    Menu("Functions", "Reschedule").Click("cmdCancel");
    EXPECT_EQ(DiaryOf(client).size(), 2);
    Menu("Functions", "Reschedule").Click("cmdRecreate");
    EXPECT_THAT(DiaryOf(client), ElementsAre("03-13 J MOW"));
    EXPECT_FALSE(IsOpen("frmReschedule"));

    // A failure is reported, and the dialog goes all the same.
    const auto refusal = RefuseStatement("INSERT ON Diary");
    Menu("Functions", "Reschedule").Click("cmdRecreate");
    EXPECT_THAT(ReadError().toStdString(), HasSubstr("Ng"));
    EXPECT_FALSE(IsOpen("frmReschedule"));
    EXPECT_THAT(DiaryOf(client), ElementsAre("03-13 J MOW"));
}

TEST_F(Schedules, FourHundredDailyStartsLoseNoJobAndDoubleNone)
{
    ExecuteSQL("UPDATE infOptions SET Days_To_Advance_Schedule = 90, Monthly_Invoices_Reminder = 0");
    const ServiceID edging = AddService("Edging");
    const QDate first = Today();
    const QDate lastEnd = first.addDays(399 + 90);
    std::set<QDate> holidays{Day("2025-12-25"), Day("2026-01-01")};
    for (const char* day : {"2025-04-18", "2025-04-19", "2025-04-20", "2025-04-21", "2025-06-09",
                            "2025-12-26", "2025-12-31", "2026-01-26"}) {
        AddHoliday(day);
        holidays.insert(Day(day));
    }

    using Line = std::tuple<std::int64_t, std::int64_t, QDate>;
    std::set<Line> expected;
    int offset = 0;
    for (const int frequency : {1, 2, 7, 7, 7, 7, 7, 7, 7, 14, 30, 90}) {
        const ClientID one = AddClient("Regular");
        const QDate start = first.addDays(offset++);
        Book(one, edging, "", 0, {Following(Book(one, mowing, start.toString(Qt::ISODate), frequency))});
        for (QDate due = start; due <= lastEnd; due = due.addDays(frequency)) {
            QDate day = due;
            while (holidays.contains(day))
                day = day.addDays(1);
            expected.insert({{one.Number(), mowing.Number(), day}, {one.Number(), edging.Number(), day}});
        }
    }

    Book(client, edging, "2025-04-18", 0, {{"Status", "Casual"}});
    expected.emplace(client.Number(), edging.Number(), Day("2025-04-22"));
    for (int days = 0; days < 400; ++days) {
        SetClock({first.addDays(days), QTime(8, 0)});
        Launch();
        const Value changes = Stored("SELECT total_changes()");
        AdvanceScheduleGlobally(Generation::AddMissing);
        ASSERT_EQ(Stored("SELECT total_changes()"), changes);

        ExecuteSQL("UPDATE Diary SET Status = 'JD' WHERE Schedule_Date = ?", Today());
        if (days % 10 == 0) {
            const QDate onceOff = Today().addDays(90 + days % 3);
            AddJob(client, onceOff.toString(Qt::ISODate), 20_dollars);
            expected.emplace(client.Number(), mowing.Number(), onceOff);
        }
    }

    const auto placed = ExecuteSQL("SELECT Client_ID, Service_ID, Schedule_Date FROM Diary "
                                   "JOIN Diary_Services USING (Diary_ID) ORDER BY 1, 2, 3")
                            .Map([](const Record& row) {
                                return Line{row[0].Integer(), row[1].Integer(), row[2].Date()};
                            });
    EXPECT_EQ(placed, std::vector(expected.begin(), expected.end()));
    EXPECT_TRUE(LinesAreWhole());
}

TEST_F(Schedules, TheProgramOpensEvenWhenNoJobCanBePlaced)
{
    Book(client, mowing, "2025-03-13", 14);
    ExecuteSQL("WITH days(day) AS (SELECT '2024-01-01' UNION SELECT DATE(day, '+1 day') FROM days LIMIT 366) "
               "INSERT INTO Holiday (Hol_Date, Hol_Recurring) SELECT STRFTIME('%d/%m', day), 1 FROM days");
    Launch();
    EXPECT_THAT(ReadError().toStdString(), HasSubstr("Please check the holiday list."));
    EXPECT_FALSE(HasEnded());
}

TEST_F(Schedules, ADamagedDatabaseBringsTheOfferToRepairIt)
{
    Book(client, mowing, "2025-03-13", 14);
    DamageDatabase();

    AnswerNext(No);
    Launch();
    EXPECT_THAT(LastQuestion().toStdString(), HasSubstr("database corruption"));
    EXPECT_FALSE(HasEnded());
    EXPECT_THAT(startedPrograms, IsEmpty());

    AnswerNext(Yes);
    Menu("Functions", "Reschedule").Click("cmdRecreate");
    EXPECT_THAT(startedPrograms,
                ElementsAre(QStringList{InstallFolder() + "/" + ProgramFileName("Shrinker")}));
    EXPECT_TRUE(HasEnded());
}

TEST_F(Schedules, WithoutTheRepairProgramTheUserIsToldAndTheProgramEnds)
{
    Book(client, mowing, "2025-03-13", 14);
    Menu("Functions", "Reschedule");
    DamageDatabase();
    const auto missing = StartProgram.Replace([](const QString&, const QStringList&) { return false; });
    AnswerNext(Yes);
    Front().Click("cmdRecreate");
    EXPECT_THAT(ReadMessage().toStdString(), HasSubstr("Shrinker was not found"));
    EXPECT_TRUE(HasEnded());
}

TEST_F(Schedules, OneClientGetsANewFrequencyAndStartDate)
{
    const auto main = Book(client, mowing, "2025-03-13", 7);
    const auto undated = Book(client, AddService("Edging"), "", 0, {{"Status", "Casual"}});
    Launch();
    const Window window = Reschedule();
    const WindowGrid services = window.Grid("grdServices");
    EXPECT_THAT(services.Rows(), ElementsAre("Mowing | $55.00 | Regular | 7 | Default | 13 Mar 2025",
                                             "Edging | $55.00 | Casual | 0 | Default | 12 Mar 2025"));

    for (const char* text : {"", "often", "9999999"}) {
        services.Edit(0, "Frequency", text);
        EXPECT_EQ(ReadMessage(), "Please enter a number.");
    }
    services.Edit(0, "Start Date", "");
    EXPECT_EQ(ReadMessage(), "Please enter a valid start date.");
    window.Click("cmdReschedule");
    EXPECT_TRUE(window.IsOpen());

    services.Edit(0, "Frequency", "10");
    services.Edit(0, "Start Date", "5/3/25");
    window.Click("cmdReschedule");
    EXPECT_FALSE(window.IsOpen());
    EXPECT_THAT(DiaryOf(client), ElementsAre("03-12 J EDG", "03-15 J MOW", "03-25 J MOW"));
    EXPECT_EQ(NextVisitOf(main), Day("2025-03-15"));
    EXPECT_EQ(NextVisitOf(undated), Today());
}

TEST_F(Schedules, AFailedReschedulingChangesNothingAndKeepsTheEdits)
{
    const auto service = Book(client, mowing, "2025-03-13", 14);
    Launch();
    const Window window = Reschedule();
    window.Grid("grdServices").Edit(0, "Start Date", "20/3/25");
    const auto refusal = RefuseStatement("INSERT ON Diary");

    window.Click("cmdReschedule");

    EXPECT_NE(ReadError(), "");
    EXPECT_EQ(window.Grid("grdServices").Text(0, "Start Date"), "20 Mar 2025");
    EXPECT_EQ(NextVisitOf(service), Day("2025-03-13"));
    EXPECT_THAT(DiaryOf(client), ElementsAre("03-13 J MOW"));
}

TEST_F(Schedules, TheCheckTestsEachRegularServiceByItsOwnDates)
{
    AddHoliday("2025-03-20");
    const struct {
        QString nextVisit;
        std::optional<int> frequency;
        QStringList diary;
        bool listed;
    } cases[] = {
        {"2025-03-12", 7, {"03-12", "03-19", "03-26"}, false},
        {"2025-03-12", 7, {"03-12", "03-19"}, true},
        {"2025-03-20", 5, {"03-21", "03-25"}, false},
        {"2025-03-20", 7, {"03-20"}, true},
        {"2025-03-27", 7, {}, false},
        {"2025-03-11", 0, {}, false},
        {"2025-03-13", 0, {"03-13"}, true},
        {"2025-03-11", std::nullopt, {"03-11"}, true},
        {"2025-03-12", -7, {"03-12"}, true},
        {"", 7, {}, true},
    };
    for (const auto& [nextVisit, frequency, diary, listed] : cases) {
        const ClientID one = AddClient("One");
        Book(one, mowing, nextVisit, 0, {{"Frequency", frequency}});
        for (const QString& day : diary)
            InsertRow("Diary", {{"Client_ID", one}, {"Schedule_Date", Day("2025-" + day)}, {"Status", "VC"}});
        EXPECT_EQ(std::ranges::count(FindSchedulingProblems(), one, &SchedulingProblem::client), listed)
            << nextVisit << " every " << frequency.value_or(-1);
    }
}

TEST_F(Schedules, AListedAddressKeepsTheBlankOfAnEmptyPartAndLosesThoseAtItsEnds)
{
    using Part = std::optional<QString>;
    const struct {
        Part number, street, suburb, postCode;
        QString address;
    } cases[] = {
        {"12", "Main St", "Kew", "3000", "12 Main St Kew 3000"},
        {std::nullopt, "Main St", "Kew", "3000", "Main St Kew 3000"},
        {"12", "", "Kew", "3000", "12  Kew 3000"},
        {"12", "Main St", std::nullopt, "3000", "12 Main St  3000"},
        {"12", "Main St", "Kew", "", "12 Main St Kew"},
        {"", std::nullopt, "Kew", "3000", "Kew 3000"},
        {"12", std::nullopt, "", "3000", "12   3000"},
        {std::nullopt, "", "", std::nullopt, ""},
        {" 12", "Main St ", "Kew", "3000 ", "12 Main St  Kew 3000"},
    };
    for (const auto& [number, street, suburb, postCode, address] : cases) {
        const ClientID one = AddClient(
            "One",
            {{"Street_Number", number}, {"Street", street}, {"Suburb", suburb}, {"Post_Code", postCode}});
        Book(one, mowing, "", 7);
        const auto problems = FindSchedulingProblems();
        const auto listed = std::ranges::find(problems, one, &SchedulingProblem::client);
        ASSERT_NE(listed, problems.end());
        EXPECT_EQ(listed->address, address);
    }
    EXPECT_THAT(OpenProblemList().Grid("grdClients").Column("Address"), Contains("12 Main St  3000"));
}

TEST_F(Schedules, TheProblemListIsMadeAfreshAndLeadsToTheRebuild)
{
    Book(client, mowing, "2025-03-13", 7);
    Book(AddClient("Gone", {{"Status", "Cancelled"}}), mowing, "2025-03-13", 7);
    OpenProblemList();
    const Window list = OpenProblemList();
    EXPECT_THAT(list.Grid("grdClients").Rows(), ElementsAre("Active | Ng | 4 High St Kew"));

    const FakePrinters printers;
    list.Click("cmdPrint");
    EXPECT_EQ(printers.jobs.at(0).name, "List of clients with job scheduling problem");

    const Window warning = list.Click("cmdReschedule");
    EXPECT_TRUE(warning.Get().isModal());
    warning.Click("cmdRecreate");
    EXPECT_EQ(OpenProblemList().Grid("grdClients").RowCount(), 0);
}

TEST_F(Schedules, AStartShowsProblemsUntilTheUserSwitchesThatOff)
{
    SetChecksSchedulesAtStartUp(true);
    Book(client, mowing, "2025-03-13", 7);
    Launch();
    EXPECT_FALSE(IsOpen(kProblemList));

    Book(client, mowing, "", 7);
    Launch();
    EXPECT_FALSE(Front(kProblemList).IsShown("lblYouCan"));
    Front().Tick("chkShowAfterStartup", false);
    EXPECT_EQ(GetSetting("Scheduling problem screen", "Show"), "0");

    Launch();
    EXPECT_FALSE(IsOpen(kProblemList));
    EXPECT_TRUE(OpenProblemList().IsShown("lblYouCan"));
}

} // namespace
} // namespace duzo::scheduling
