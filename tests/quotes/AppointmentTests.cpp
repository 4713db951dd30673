#include "QuotesTest.h"

#include "quotes/windows/dlgQuotePostponed.h"

namespace duzo::quotes {
namespace {

class Appointments : public QuotesTest {
protected:
    DiaryID AddAppointment(const std::vector<std::pair<ServiceID, Money>>& lines, const char* status = "Q")
    {
        const auto appointment = Insert<DiaryID>("Diary", {{"Client_ID", ng},
                                                           {"Employee_ID", gDefaultEmployeeID},
                                                           {"Schedule_Date", Today()},
                                                           {"Status", status}});
        for (const auto& [service, price] : lines)
            InsertRow("Diary_Services",
                      {{"Diary_ID", appointment}, {"Service_ID", service}, {"Price", price}});
        return appointment;
    }

    static Window Open(DiaryID appointment)
    {
        return Do([=] { Navigate().OpenQuoteAppointment(appointment); });
    }
    static auto Summaries() { return StoredRows("SELECT Description, Total_Price, Total_GST FROM Diary"); }
    static auto StoredLines() { return StoredRows("SELECT Service_ID, Price, GST FROM Diary_Services"); }

    const ClientID ng = AddClient("Ng");
};

TEST_F(Appointments, OpeningOneRewritesItsSummariesAndNothingElse)
{
    const auto appointment =
        AddAppointment({{mowing, 40_dollars}, {ServiceID(), 0_dollars}, {edging, 15.50_dollars}}, "QP");
    const Window window = Open(appointment);
    EXPECT_TRUE(window.IsTicked("optPending"));
    EXPECT_EQ(window.Text("lblService_2"), "Service #3:");
    EXPECT_THAT(Summaries(), ElementsAre("MOW,,EDG|$55.50|$5.05"));

    const auto noLineWrites = RefuseStatement("UPDATE ON Diary_Services");
    for (int stop = 0; stop < 20; ++stop)
        window.Press(Qt::Key_Tab);
    EXPECT_EQ(Stored("SELECT Status FROM Diary").Text(), "QP");
}

TEST_F(Appointments, EachFieldIsWrittenAsItIsLeftAndAnUnknownStatusStaysUntilOneIsClicked)
{
    AddClient("Abel");
    AddEmployee("Sam");
    Open(AddAppointment({}, "QR"));
    const Window window = Open(AddAppointment({}, "QA"));
    const auto stored = [] {
        return StoredRows("SELECT Client_ID, DATE(Schedule_Date), Employee_ID, Notes, Status FROM Diary")
            .back();
    };

    EXPECT_EQ(window.Enter("cmbClient", "ab").Text("cmbClient"), "Abel");
    EXPECT_EQ(stored(), "2|2025-03-12|1|-|QA");
    window.EnterDate("dtpDate", "2025-03-20");
    EXPECT_EQ(stored(), "2|2025-03-20|1|-|QA");
    window.Pick("cmbEmployee", "Sam");
    window.Type("txtNotes", "Dog");
    EXPECT_EQ(stored(), "2|2025-03-20|2|-|QA");
    window.Click("optRejected");
    EXPECT_EQ(stored(), "2|2025-03-20|2|Dog|QR");
}

TEST_F(Appointments, AnEditUndoesNothingThatTheDiaryHasChangedMeanwhile)
{
    const Window window = Open(AddAppointment({{mowing, 40_dollars}}));
    ExecuteSQL("UPDATE Diary SET Status = 'JD', Employee_ID = ?", AddEmployee("Sam"));

    window.Type("txtNotes", "Dog").CloseBox();

    EXPECT_THAT(StoredRows("SELECT Status, Employee_ID, Notes FROM Diary"), ElementsAre("JD|2|Dog"));
}

TEST_F(Appointments, APendingEditIsWrittenWhateverEndsTheEditing)
{
    const auto first = AddAppointment({{mowing, 40_dollars}});
    const auto second = AddAppointment({});
    const auto stored = [] {
        return StoredRows("SELECT DATE(Schedule_Date), Notes, Total_Price FROM Diary")[0];
    };

    Open(first).Type("txtPrice_0", "").Press(Qt::Key_Escape);
    EXPECT_EQ(stored(), "2025-03-12|-|$0.00");
    Open(first).Type("dtpDate", "20/03/2025").CloseBox();
    EXPECT_EQ(stored(), "2025-03-20|-|$0.00");
    EXPECT_FALSE(IsOpen("frmQuote"));

    Open(first).Type("txtNotes", "Dog");
    EXPECT_EQ(Open(second).Text("txtNotes"), "");
    EXPECT_EQ(stored(), "2025-03-20|Dog|$0.00");

    Open(first).Type("txtNotes", "Cat");
    AnswerNext(Yes);
    Menu("File", "Exit");
    EXPECT_EQ(stored(), "2025-03-20|Cat|$0.00");
}

TEST_F(Appointments, NothingIsWrittenWithoutAClientAndAnEmployee)
{
    const auto appointment = AddAppointment({});
    ExecuteSQL("UPDATE Diary SET Employee_ID = 99, Schedule_Date = NULL");
    const Window window = Open(appointment);

    window.Enter("cmbClient", "x");
    EXPECT_EQ(ReadMessage(), "Please select a client.");
    EXPECT_EQ(window.Focused(), "cmbClient");
    window.Pick("cmbClient", "Ng").Click("optPending");
    EXPECT_EQ(ReadMessage(), "Please select the employee.");
    EXPECT_EQ(Stored("SELECT Status FROM Diary").Text(), "Q");

    window.Pick("cmbEmployee", "Default").Type("cmbClient", "").Press(Qt::Key_Escape);
    EXPECT_EQ(ReadMessage(), "Please select a quote client.");
    EXPECT_THAT(StoredRows("SELECT Client_ID, Schedule_Date, Status FROM Diary"), ElementsAre("1|-|QP"));
}

TEST_F(Appointments, OneWithoutLinesTakesNothingFromTheLastAndItsFirstEditAddsALine)
{
    Open(AddAppointment({{mowing, 40_dollars}, {edging, 4_dollars}}));
    const Window window = Open(AddAppointment({}));
    EXPECT_EQ(window.Text("lblService_0"), "Service");
    EXPECT_EQ(Summaries().back(), "-|$0.00|$0.00");

    window.Enter("txtPrice_0", "99.895");
    EXPECT_EQ(StoredLines().back(), "-|$99.90|$9.08");
    EXPECT_EQ(Stored("SELECT MAX(Price) FROM Diary_Services").Amount(), 99.90_dollars);
    window.Pick("cmbService_0", "PRU").Press(Qt::Key_Tab);

    EXPECT_THAT(StoredLines(), ElementsAre("1|$40.00|-", "2|$4.00|-", "3|$99.90|$9.08"));
    EXPECT_THAT(Summaries(), ElementsAre("MOW,EDG|$44.00|$4.00", "PRU|$99.90|$9.08"));
}

TEST_F(Appointments, LinesAreAddedChangedAndRemovedWithTheTotalsFollowing)
{
    gDefaultServiceID = edging;
    const Window window = Open(AddAppointment({{mowing, 11_dollars}, {ServiceID(99), 5_dollars}}));
    window.Type("txtPrice_1", "22");
    window.Click("cmdExtraWork");
    window.Enter("txtPrice_2", "11");
    EXPECT_THAT(StoredLines(), ElementsAre("1|$11.00|-", "99|$22.00|$2.00", "2|$11.00|$1.00"));
    EXPECT_THAT(Summaries(), ElementsAre("MOW,,EDG|$44.00|$4.00"));

    window.Click("cmdRemoveService_1");
    EXPECT_EQ(window.Text("cmbService_1"), "EDG");
    EXPECT_THAT(Summaries(), ElementsAre("MOW,EDG|$22.00|$2.00"));
    window.Click("cmdRemoveService_1");
    EXPECT_THAT(Summaries(), ElementsAre("MOW|$11.00|$1.00"));
}

TEST_F(Appointments, ClosingOrDeletingOneRefreshesTheDiaryAndTheClientWindow)
{
    AddAppointment({{mowing, 40_dollars}});
    const WindowGrid day = Menu("Diary...").Grid("grdSchedule");
    const WindowGrid future = Do([this] { Navigate().OpenClient(ng); }).Grid("grdFutureDuzo");

    day.DoubleClick(0).Pick("cmbService_0", "EDG").Type("txtPrice_0", "66").Click("cmdClose");
    EXPECT_EQ(day.Text(0, "Price"), "$66.00");
    EXPECT_THAT(future.Rows(), ElementsAre("12/03/2025 | EDG |  | QUOTE"));

    const Window window = future.DoubleClick(0);
    AnswerNext(Answer::Cancel);
    EXPECT_EQ(window.Click("cmdDeleteJob").Name(), "frmQuote");
    AnswerNext(Answer::Ok);
    window.Click("cmdDeleteJob");
    EXPECT_EQ(CountRows("Diary") + CountRows("Diary_Services"), 0);
    EXPECT_EQ(day.RowCount() + future.RowCount(), 0);
    EXPECT_EQ(Front("frmClients").Focused(), "grdFutureDuzo");
}

TEST_F(Appointments, OneThatHasGoneTakesNoLineAndCanBeClosedButNotOpened)
{
    const auto appointment = AddAppointment({});
    const Window window = Open(appointment).Type("txtPrice_0", "5");
    ExecuteSQL("DELETE FROM Diary");

    window.CloseBox();
    EXPECT_EQ(ReadMessage(), "This record no longer exists, so nothing was saved.");
    EXPECT_THAT(StoredLines(), IsEmpty());
    window.CloseBox();
    Open(appointment);
    EXPECT_TRUE(ReadMessage().startsWith("Sorry, I can't find this quote record!"));
    EXPECT_FALSE(IsOpen("frmQuote"));
}

TEST_F(Appointments, PostponingProposesTomorrowAndGivesNoDateWhenCancelled)
{
    QDate answer;
    const auto ask = [&](QDate proposal) {
        return Do([&answer, proposal] { answer = dlgQuotePostponed::GetDate(proposal); });
    };

    ask({}).Click("cmdOK");
    EXPECT_EQ(answer, Day("2025-03-13"));
    ask(answer).CloseBox();
    EXPECT_EQ(answer, QDate());
    ask(Day("2025-04-01")).Press(Qt::Key_Up).Click("cmdOK");
    EXPECT_EQ(answer, Day("2025-04-02"));
    ask(answer).Click("cmdCancel");
    EXPECT_EQ(answer, QDate());
}

} // namespace
} // namespace duzo::quotes
