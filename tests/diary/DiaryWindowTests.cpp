#include "support/documents/Previews.h"
#include "support/harness/Harness.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace duzo::diary {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Three clients with a job each today, in this order.
class DiaryWindow : public ProgramTest {
protected:
    DiaryWindow()
    {
        SetClock({Day("2025-03-04")});
        for (int place = 0; const char* name : {"Ash", "Birch", "Cedar"}) {
            clients.push_back(AddClient(name));
            jobs.push_back(AddJob(clients.back(), "2025-03-04", 50_dollars, {{"Sequence", place += 10}}));
        }
    }

    static WindowGrid OpenSchedule() { return Menu("Diary...").Grid("grdSchedule"); }

    static Value StoredFor(DiaryID job, const std::string& column)
    {
        return Stored("SELECT " + column + " FROM Diary WHERE Diary_ID = ?", job);
    }

    static QString Sequences()
    {
        return Stored("SELECT GROUP_CONCAT(Sequence) FROM Diary NOT INDEXED").Text();
    }

    std::vector<ClientID> clients;
    std::vector<DiaryID> jobs;
};

TEST_F(DiaryWindow, EachStatusHasItsTextsAndColour)
{
    using namespace RowColour;
    struct Case {
        const char* status;
        bool paid;
        const char* picked;
        const char* text;
        QColor colour;
    };
    const Case cases[] = {{"J", true, "Job NOT DONE", "Job NOT DONE", kNone},
                          {"JD", false, "Job DONE", "Job DONE", kYellow},
                          {"JU", true, "Job DONE", "Job DONE NOT PAID", kDeepGreen},
                          {"JI", true, "Job Invoiced", "Job INVOICED", kOrange},
                          {"JC", true, "Job CANCELLED", "Job CANCELLED", kRed},
                          {"V", true, "Visit NOT DONE", "Visit", kLightYellow},
                          {"VD", true, "Visit DONE", "Visit DONE", kDeepGreen},
                          {"Q", false, "Q", "QUOTE", kYellow},
                          {"QP", false, "QP", "", kYellow},
                          {"", true, "", "", kDeepGreen}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.status);
        ExecuteSQL("UPDATE Diary SET Status = ?, Payment_ID = ?", each.status, each.paid ? 7 : 0);
        const WindowGrid schedule = OpenSchedule();
        EXPECT_EQ(schedule.Text(0, "Change Job Status"), each.picked);
        EXPECT_EQ(schedule.Text(0, "Status"), each.text);
        EXPECT_EQ(schedule->RowAt(0).colour, each.colour);
    }
}

TEST_F(DiaryWindow, TheFiltersReloadAndOpeningAgainReturnsToToday)
{
    AddJob(clients[0], "2025-03-05", 7_dollars, {{"Employee_ID", AddEmployee("Sam|#2; Jr")}});
    AddJob(clients[1], "2025-03-05", 8_dollars, {{"Employee_ID", std::nullopt}});
    const Window diary = Menu("Diary...");
    const WindowGrid schedule = diary.Grid("grdSchedule");
    EXPECT_EQ(diary.Text("txtTotalNoOfDuzo"), "3");
    EXPECT_FALSE(diary.IsShown("lblNoEmployee"));

    diary.EnterDate("dtJobDate", "2025-03-05");
    EXPECT_THAT(schedule.Column("Employee"), ElementsAre("Sam|#2; Jr", ""));
    EXPECT_EQ(diary.Text("txtTotalAmountOfDuzo"), "$15.00");
    EXPECT_TRUE(diary.IsShown("lblNoEmployee"));

    diary.Pick("cmbEmployees", "Default");
    EXPECT_EQ(schedule.RowCount(), 0);
    diary.Click("cmdEditJob");
    EXPECT_EQ(ReadMessage(), "Please select a job.");

    Menu("Diary...");
    EXPECT_EQ(schedule.RowCount(), 3);
    EXPECT_EQ(diary.Text("cmbEmployees"), "Default");
}

TEST_F(DiaryWindow, PageKeysStepTheStartOfARangeAndABackwardRangeKeepsTheList)
{
    AddJob(clients[0], "2025-03-03", 7_dollars);
    const Window diary = Menu("Diary...").Click("optShowDuzoBetween");
    const WindowGrid schedule = diary.Grid("grdSchedule");

    diary.Press(Qt::Key_PageUp);
    EXPECT_EQ(schedule.RowCount(), 4);
    EXPECT_EQ(diary.Control<DatePicker>("dtFrom").Date(), Day("2025-03-03"));

    diary.Press(Qt::Key_PageDown).Press(Qt::Key_PageDown);
    EXPECT_EQ(ReadMessage(), "Please enter a valid date range.");
    EXPECT_EQ(schedule.RowCount(), 3);
}

TEST_F(DiaryWindow, ARowButtonActsOnItsOwnRowAndOnTheBalance)
{
    const WindowGrid schedule = OpenSchedule();
    schedule.SortBy("Client");
    schedule.SortBy("Client");

    Do([&] {
        QTest::mouseClick(schedule->viewport(), Qt::LeftButton, {},
                          schedule->ButtonRect(0, "cmdDoneUnPaid").center());
    });
    EXPECT_THAT(schedule.Column("Status"), ElementsAre("Job NOT DONE", "Job NOT DONE", "Job DONE"));
    EXPECT_EQ(schedule->CurrentKey<DiaryID>(), jobs[2]);
    EXPECT_EQ(AmountOwing(clients[2]), 50_dollars);

    const Window diary = schedule.PressButton(2, "cmdCancelled");
    EXPECT_EQ(diary.Text("txtTotalAmountOfDuzo"), "$100.00");
    EXPECT_EQ(AmountOwing(clients[2]), 0_dollars);
}

TEST_F(DiaryWindow, SpaceOffersTheRowsButtonsFromAnyColumn)
{
    OpenSchedule().Select(1).Press(Qt::Key_Space);
    Do([] {
        QWidget* offer = QApplication::activePopupWidget();
        ASSERT_TRUE(offer);
        QTest::keyClick(offer, Qt::Key_Down);
        QTest::keyClick(offer, Qt::Key_Return);
    });
    EXPECT_EQ(StoredFor(jobs[1], "Status").Text(), "JD");
}

TEST_F(DiaryWindow, UnpaidTakesAJobOffItsPaymentOnlyOnYes)
{
    AddPayment(clients[0], 50_dollars, {jobs[0]});
    const WindowGrid schedule = OpenSchedule();

    for (const Answer answer : {No, Yes}) {
        AnswerNext(answer);
        schedule.PressButton(0, "cmdDoneUnPaid");
        EXPECT_THAT(LastQuestion().toStdString(), StartsWith("This job has been paid."));
        EXPECT_EQ(StoredFor(jobs[0], "Status").Text(), "JD");
        EXPECT_EQ(StoredFor(jobs[0], "Payment_ID").IsNull(), answer == Yes);
    }
    EXPECT_EQ(CountRows("Payments"), 1);
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(DiaryWindow, OnlyARealDragRenumbersTheRows)
{
    const WindowGrid schedule = OpenSchedule();
    const auto drag = [&](int from, int to) {
        Do([&] {
            QTest::mousePress(schedule->viewport(), Qt::LeftButton, {}, schedule->CellRect(from, 0).center());
            QTest::mouseMove(schedule->viewport(), schedule->CellRect(to, 0).center());
            QTest::mouseRelease(schedule->viewport(), Qt::LeftButton, {}, schedule->CellRect(to, 0).center());
        });
    };

    drag(2, 2);
    EXPECT_EQ(Sequences(), "10,20,30");

    drag(2, 0);
    EXPECT_EQ(Sequences(), "2,3,1");
    EXPECT_THAT(OpenSchedule().Column("Client"), ElementsAre("Cedar", "Ash", "Birch"));
}

TEST_F(DiaryWindow, WithTheButtonsSwitchedOffCellsAreEditedInPlace)
{
    const auto helper = AddEmployee("Sam");
    const Window diary = Menu("Diary...");
    const WindowGrid schedule = diary.Grid("grdSchedule");
    EXPECT_FALSE(diary.IsShown("cmdViewCreatePayment"));
    gUseButtonsInDiary = false;
    diary.Click("cmdList");
    EXPECT_TRUE(diary.IsShown("cmdViewCreatePayment"));

    schedule.Edit(1, "Change Job Status", "Job DONE");
    schedule.Edit(2, "Employee", "Sam");
    schedule.Edit(1, "Change Job Status", "");
    schedule->CancelEdit();

    EXPECT_EQ(StoredFor(jobs[1], "Status").Text(), "JD");
    EXPECT_EQ(AmountOwing(clients[1]), 50_dollars);
    EXPECT_EQ(schedule->RowAt(1).colour, RowColour::kGreen);
    EXPECT_EQ(schedule.Text(1, "Status"), "Job NOT DONE");
    EXPECT_EQ(StoredFor(jobs[2], "Employee_ID").As<EmployeeID>(), helper);
}

// What the mouse and the keys do in a window on the screen: a click or Alt+Down offers a cell's choices.
TEST_F(DiaryWindow, ACellIsPickedWithTheMouseOrTheKeysAndSavedToItsOwnRow)
{
    const auto helper = AddEmployee("Sam");
    const auto choose = [](const QString& choice) {
        QWidget* offer = QApplication::activePopupWidget();
        ASSERT_TRUE(offer);
        for (int tries = 0; static_cast<QMenu*>(offer)->activeAction()->text() != choice; ++tries) {
            ASSERT_LT(tries, 10) << "no choice " << choice.toStdString();
            QTest::keyClick(offer, Qt::Key_Down);
        }
        QTest::keyClick(offer, Qt::Key_Return);
    };
    const Window diary = Menu("Diary...");
    const WindowGrid schedule = diary.Grid("grdSchedule");

    Do([&] {
        QTest::mouseClick(schedule->viewport(), Qt::LeftButton, {},
                          schedule.CellRect(2, "Employee").center());
        choose("Sam");
    });
    EXPECT_EQ(StoredFor(jobs[2], "Employee_ID").As<EmployeeID>(), helper);
    EXPECT_EQ(schedule->CurrentKey<DiaryID>(), jobs[2]);

    diary.Press(Qt::Key_Up).Press(Qt::Key_Down, Qt::AltModifier);
    Do([&] { choose("Sam"); });
    EXPECT_EQ(StoredFor(jobs[1], "Employee_ID").As<EmployeeID>(), helper);

    gUseButtonsInDiary = false;
    Menu("Diary...");
    Do([&] {
        QTest::mouseClick(schedule->viewport(), Qt::LeftButton, {},
                          schedule.CellRect(0, "Change Job Status").center());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::mouseClick(schedule->viewport(), Qt::LeftButton, {},
                          schedule.CellRect(0, "Change Job Status").center());
        choose("Job DONE");
    });
    EXPECT_EQ(StoredFor(jobs[0], "Status").Text(), "JD");
    EXPECT_EQ(StoredFor(jobs[1], "Status").Text(), "J");
    EXPECT_EQ(AmountOwing(clients[0]), 50_dollars);
    EXPECT_EQ(schedule->CurrentKey<DiaryID>(), jobs[0]);
}

TEST_F(DiaryWindow, NextOffersToCancelAndThenReschedules)
{
    const WindowGrid schedule = OpenSchedule();

    AnswerNext(Yes);
    schedule.PressButton(1, "cmdNext");
    Front("frmClients_RescheduleFutureDuzo").CloseBox();

    EXPECT_EQ(schedule.Text(1, "Status"), "Job CANCELLED");
}

TEST_F(DiaryWindow, ARowOpensTheEditorOfItsKindAndShowsWhatWasSaved)
{
    ExecuteSQL("UPDATE Diary SET Status = 'VD' WHERE Diary_ID = ?", jobs[0]);
    const WindowGrid schedule = OpenSchedule();

    schedule.DoubleClick(0);
    Front("frmVisit").CloseBox().Click("cmdCreateInvoice");
    EXPECT_EQ(ReadMessage(), "Please select a job.");

    schedule.DoubleClick(1).Enter("txtJobDescription", "Hedge").Click("cmdSaveOnly");
    EXPECT_EQ(schedule.Text(1, "Job description"), "Hedge");
    EXPECT_EQ(schedule->CurrentRow(), 1);
}

TEST_F(DiaryWindow, PaidMakesThePayersPaymentOnceAndThenOpensIt)
{
    ExecuteSQL("UPDATE Clients SET Billing_Client_ID = ? WHERE Client_ID = ?", clients[0], clients[1]);
    ExecuteSQL("UPDATE Diary SET Payment_ID = 0");
    const WindowGrid schedule = OpenSchedule();

    const Window payment = schedule.PressButton(1, "cmdDonePaid").Click("cmdCreateNewPayment");
    EXPECT_EQ(payment.Text("cmbClient"), "Ash");
    payment.Pick("cmbPaymentMethod", "CASH").Click("cmdSaveOnly");
    EXPECT_EQ(schedule->RowAt(1).colour, RowColour::kDeepGreen);

    schedule.PressButton(1, "cmdDonePaid");
    EXPECT_EQ(Front("frmPayments").Text("txtAmount"), "$50.00");
    EXPECT_EQ(CountRows("Payments"), 1);
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(DiaryWindow, ACommandGoesByWhatOtherWindowsHaveDoneSinceTheListWasLoaded)
{
    const WindowGrid schedule = OpenSchedule();

    AddPayment(clients[0], 50_dollars, {jobs[0]});
    EXPECT_EQ(schedule.PressButton(0, "cmdDonePaid").Name(), "frmPayments");
    Front().CloseBox();

    ExecuteSQL("UPDATE Diary SET Total_Price = ?", 65_dollars);
    const Window payment = schedule.PressButton(1, "cmdDonePaid").Click("cmdCreateNewPayment");
    EXPECT_EQ(payment.Text("txtAmount"), "$65.00");
    payment.CloseBox();

    ExecuteSQL("DELETE FROM Diary WHERE Diary_ID = ?", jobs[2]);
    schedule.PressButton(2, "cmdDonePaid");
    EXPECT_THAT(ReadMessage().toStdString(), StartsWith("This job no longer exists"));
    EXPECT_EQ(schedule.RowCount(), 2);
}

TEST_F(DiaryWindow, TheWorkSheetIsTheChosenEmployeesWithFreshBalancesAndTheTotalsAreEverybodys)
{
    ExecuteSQL("UPDATE Diary SET Employee_ID = ? WHERE Diary_ID = ?", AddEmployee("Sam"), jobs[1]);
    AddDoneJob(clients[1], "2025-02-04", 77_dollars);
    ExecuteSQL("UPDATE Clients SET Account_Balance = 0");
    const Window diary = Menu("Diary...").Pick("cmbEmployees", "Sam");

    EXPECT_THAT(ReadReport(diary.Click("cmdPrint")),
                AllOf(HasSubstr("BIRCH"), HasSubstr("77.00"), Not(HasSubstr("CEDAR"))));
    EXPECT_THAT(ReadReport(diary.Click("cmdPrintDailyTotals")), HasSubstr("150.00"));
}

TEST_F(DiaryWindow, TheCommandsLeadToTheirWindows)
{
    gUseButtonsInDiary = false;
    for (const auto& [command, window] : {std::pair("cmdClientDetails", "frmClients"),
                                          {"cmdCreateInvoice", "dlgInvoiceOptions"},
                                          {"cmdShowSuburbDefinition", "frmSuburb_Position"},
                                          {"cmdViewCreatePayment", "dlgPaymentOptions"}}) {
        Menu("Diary...").Click(command);
        Front(window).CloseBox();
    }
}

} // namespace
} // namespace duzo::diary
