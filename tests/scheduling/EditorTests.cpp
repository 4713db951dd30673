#include "Schedule.h"

#include "core/Holidays.h"
#include "platform/values/Formats.h"
#include "support/harness/Harness.h"

#include <QTest>

namespace duzo::scheduling {
namespace {

using testing::ElementsAre;

class Visits : public ProgramTest {
protected:
    static Window Open(DiaryID visit, ClientID preselected = {})
    {
        return Do([=] { Navigate().OpenVisit(visit, preselected); });
    }

    DiaryID AddVisit(EmployeeID employee) const
    {
        return Insert<DiaryID>("Diary", {{"Client_ID", client},
                                         {"Employee_ID", employee},
                                         {"Schedule_Date", Moment("2025-03-14 09:15:00")},
                                         {"Status", "VD"}});
    }

    const ClientID client = AddClient("Ng");
};

TEST_F(Visits, AreAddedChangedAndDeleted)
{
    const ClientID other = AddClient("Abel");
    Window editor = Open({}, client);
    EXPECT_FALSE(editor.IsShown("cmbEmployee"));
    editor.Type("txtPurpose", QString(50, u'x') + "yz");
    editor.Click("cmdSaveAndClose");
    EXPECT_THAT(DiaryOf(client), ElementsAre("03-12 V " + QString(50, u'x')));

    const auto visit = Stored("SELECT Diary_ID FROM Diary").As<DiaryID>();
    editor = Open(visit);
    EXPECT_TRUE(editor.IsTicked("optNotDone"));
    editor.Type("cmbClients", "ab");
    editor.EnterDate("txtDate", "2025-04-01");
    editor.Type("txtPurpose", "Measure");
    editor.Click("optCancelled");
    editor.Click("cmdSaveAndClose");
    EXPECT_THAT(DiaryOf(other), ElementsAre("04-01 VC Measure"));

    editor = Open(visit);
    AnswerNext(No);
    editor.Click("cmdDelete");
    EXPECT_EQ(CountRows("Diary"), 1);
    AnswerNext(Yes);
    editor.Click("cmdDelete");
    EXPECT_EQ(CountRows("Diary"), 0);
    EXPECT_FALSE(editor.IsOpen());
}

TEST_F(Visits, NeedAClientButCanBeCancelledWithoutOne)
{
    const Window editor = Open({});
    editor.Click("cmdSaveAndClose");
    EXPECT_EQ(ReadMessage(), "Please select a client.");
    EXPECT_EQ(editor.Focused(), "cmbClients");
    editor.Click("cmdClose");
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(CountRows("Diary"), 0);
}

TEST_F(Visits, OneWhoseEmployeeHasLeftCanBeGivenTheOnlyOther)
{
    const Window editor = Open(AddVisit(EmployeeID(99)));
    editor.Click("cmdSaveAndClose");
    EXPECT_EQ(ReadMessage(), "Please select an employee.");
    editor.Pick("cmbEmployee", "Default");
    editor.Click("cmdSaveAndClose");
    EXPECT_EQ(CountRows("Diary WHERE Status = 'VD' AND Schedule_Date = '2025-03-14 00:00:00'"), 1);
}

TEST_F(Visits, OneThatWasDeletedMeanwhileIsNotTakenForSaved)
{
    const Window editor = Open(AddVisit(gDefaultEmployeeID));
    editor.Type("txtNotes", "Bring ladder");
    ExecuteSQL("DELETE FROM Diary");
    editor.Click("cmdSaveAndClose");
    EXPECT_EQ(ReadMessage(), RecordGone().Description());
    EXPECT_TRUE(editor.IsOpen());
    EXPECT_EQ(editor.Text("txtNotes"), "Bring ladder");
}

using Frequencies = ProgramTest;

TEST_F(Frequencies, AreWrittenAtOnceAndMustLieWithinAYear)
{
    constexpr auto kDays = "Frequency (No. of days)";
    const Window editor = Menu("Setup", "Miscellaneous lists", "Schedule frequencies");
    const WindowGrid list = editor.Grid("grdFreq");
    editor.Click("cmdRemove");
    EXPECT_EQ(ReadMessage(), "Please select a record to delete.");

    editor.Click("cmdAdd");
    list.Edit(0, kDays, " ");
    for (const char* days : {"0", "366"}) {
        list.Edit(0, kDays, days);
        EXPECT_EQ(ReadMessage(), "Please enter a value between 1 - 365.");
    }
    list.Select(0);
    Do([&] { QTest::keyClicks(&editor.Control("grdFreqEditor"), "0-3x6.5"); });
    editor.Press(Qt::Key_Return);
    EXPECT_THAT(list.Rows(), ElementsAre("365", "7", "14", "21", "28"));

    list.Select(2);
    editor.Click("cmdRemove");
    EXPECT_THAT(list.Rows(), ElementsAre("7", "21", "28", "365"));
}

class Holidays : public ProgramTest {
protected:
    Window editor = Menu("Setup", "Miscellaneous lists", "Holiday");
    WindowGrid list = editor.Grid("fgHoliday");
};

TEST_F(Holidays, AreDayFirstInEveryLocaleAndCountHoweverTheWindowCloses)
{
    SetUserLocale(QLocale("en_US"));
    editor.Enter("txtDayMonth", "1/4");
    EXPECT_EQ(editor.Text("txtDayMonth"), "01/04");
    editor.Type("txtYear", "2026");
    editor.Type("txtHoliday", "Show day");
    editor.Click("cmdInsert");
    EXPECT_EQ(list.RowCount(), 2);
    editor.Pick("cboYear", "2026");
    EXPECT_EQ(list.Rows().back(), "01/04 | 2026 | No | Show day");

    list.Select(2);
    editor.Tick("chkRecurring");
    EXPECT_FALSE(editor.IsEnabled("txtYear"));
    editor.Click("cmdUpdate");
    list.Select(list.Find("Day/Month", "25/12"));
    editor.Click("cmdDelete");
    EXPECT_THAT(list.Rows(), ElementsAre("01/01 |  | Yes | New Years Day", "01/04 |  | Yes | Show day"));

    editor.CloseBox();
    EXPECT_TRUE(IsHoliday(Day("2025-04-01")));
    EXPECT_FALSE(IsHoliday(Day("2025-12-25")));
}

TEST_F(Holidays, TheFieldsAreCheckedBeforeTheChoiceOfARecord)
{
    for (const char* dayMonth : {"", "29/02", "1/13", "1/2/3"}) {
        editor.Type("txtDayMonth", dayMonth);
        editor.Click("cmdUpdate");
        EXPECT_EQ(ReadMessage(), "Please enter a valid day/month.") << dayMonth;
        EXPECT_EQ(editor.Text("txtDayMonth"), "");
    }
    editor.Type("txtDayMonth", "28/02");
    editor.Click("cmdInsert");
    EXPECT_EQ(ReadMessage(), "Please enter a valid year.");
    editor.Enter("txtYear", "9999");
    EXPECT_EQ(editor.Focused(), "txtYear");
    editor.Type("txtYear", "2025");
    editor.Click("cmdUpdate");
    EXPECT_EQ(ReadMessage(), "Please choose a record to update.");

    list.Select(0);
    editor.Click("cmdCancel");
    editor.Click("cmdDelete");
    EXPECT_EQ(ReadMessage(), "Please choose a record to delete.");
    EXPECT_EQ(CountRows("Holiday"), 2);
}

using Suburbs = ProgramTest;

TEST_F(Suburbs, AreAcquiredDraggedAndRemoved)
{
    for (const char* suburb : {"Kew", "KEW", "O'Connor", "Box Hill", ""})
        AddClient("Client", {{"Suburb", suburb}});
    InsertRow("Suburb_Position", {{"Suburb_Name", "Nowhere"}, {"Position", 3}});
    InsertRow("Suburb_Position", {{"Suburb_Name", "KEW"}, {"Position", 5}});
    const Window editor = Do([] { Navigate().EditSuburbOrder(); });
    const WindowGrid list = editor.Grid("grdSuburbList");

    editor.Click("cmdAcquireSuburbsFromClient");
    EXPECT_THAT(list.Rows(), ElementsAre("KEW", "Box Hill", "O'Connor"));
    editor.Click("cmdRemove");
    EXPECT_EQ(ReadMessage(), "Please select the suburb you want to remove.");

    list.Drag(2, 0);
    editor.Click("cmdRefresh");
    EXPECT_THAT(list.Rows(), ElementsAre("O'Connor", "KEW", "Box Hill"));

    list.Select(0);
    AnswerNext(Yes);
    editor.Click("cmdRemove");
    EXPECT_EQ(LastQuestion(), "Are you sure you want to remove the suburb O'Connor?");
    EXPECT_EQ(editor.Text("lblCount"), "List count = 2");
    editor.Click("cmdAcquireSuburbsFromClient");
    EXPECT_THAT(list.Rows(), ElementsAre("KEW", "Box Hill", "O'Connor"));
}

} // namespace
} // namespace duzo::scheduling
