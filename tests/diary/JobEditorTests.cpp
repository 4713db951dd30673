#include "core/Holidays.h"
#include "support/harness/Harness.h"

namespace duzo::diary {
namespace {

using testing::ElementsAre;

class JobEditor : public ProgramTest {
protected:
    static Window Open(DiaryID job, ClientID preset = {})
    {
        return Do([=] { Navigate().OpenJob(job, preset); });
    }

    ClientID client = AddClient("Ng");
};

TEST_F(JobEditor, ANewJobIsWrittenWithItsFirstLineAndCancelDoesNotUndoThat)
{
    AddService("Pruning", {{"Service_Code", "PRU"}});
    const Window editor = Open({});
    editor.Click("cmdExtraWork");
    EXPECT_EQ(ReadMessage(), "Please select a client.");
    EXPECT_EQ(CountRows("Diary"), 0);

    editor.Enter("cmbClient", "n").Enter("cmbService", "pr").Type("txtPrice", "1250").Click("cmdExtraWork");
    EXPECT_THAT(
        editor.Grid("grdServices").Rows(),
        ElementsAre(
            "PRU | $1,250.00 | (No selected revenue account ), Please update in the Services screen."));
    EXPECT_EQ(editor.Text("lblServicesTotal"), "Total = $1,250.00");

    AnswerNext(Yes);
    editor.Click("cmdClose");
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(Stored("SELECT Total_GST FROM Diary WHERE Status = 'J' AND Client_ID = ?", client).Amount(),
              113.64_dollars);
}

TEST_F(JobEditor, ALineIsChangedAndRemovedOnceItIsSelected)
{
    const Window editor = Open(AddDoneJob(client, "2025-03-04", 55_dollars));
    const WindowGrid lines = editor.Grid("grdServices");
    editor.Click("cmdUpdate");
    EXPECT_EQ(ReadMessage(), "Please select a service.");
    editor.Pick("cmbService", "Mowing").Click("cmdUpdate");
    EXPECT_EQ(ReadMessage(), "Please select a record to update.");
    editor.Click("cmdRemoveService");
    EXPECT_EQ(ReadMessage(), "Please select a service to delete.");

    lines.Select(0);
    EXPECT_EQ(editor.Text("txtPrice"), "$55.00");
    editor.Type("txtPrice", "60.5").Click("cmdUpdate");
    EXPECT_EQ(AmountOwing(client), 60.50_dollars);

    lines.Select(0).Click("cmdRemoveService");
    EXPECT_EQ(lines.RowCount(), 0);
    EXPECT_EQ(AmountOwing(client), 0_dollars);
}

TEST_F(JobEditor, APaidAndInvoicedJobSaysSoAndKeepsItsLinksWhenSaved)
{
    const auto job =
        AddJob(client, "2025-03-04", 55_dollars, {{"Status", "JP"}, {"Schedule_Date", std::nullopt}});
    AddPayment(client, 55_dollars, {job});
    AddInvoice(client, {job}, {{"Invoice_Number", "A17"}});
    ExecuteSQL("UPDATE Diary SET Status = 'JP'");

    EXPECT_FALSE(Open(job).Click("cmdClose").IsOpen());

    const Window editor = Open(job);
    EXPECT_EQ(editor.Text("cmbStatus"), "Job DONE");
    EXPECT_EQ(editor.Text("lblInvoice_ID"), "Inv No: A17");
    EXPECT_EQ(editor.Text("cmdAddPayment"), "View payment");
    EXPECT_TRUE(editor.IsShown("lblHasBeenPaid"));
    editor.Click("cmdSaveOnly");
    EXPECT_EQ(
        CountRows(
            "Diary WHERE Status = 'JD' AND Payment_ID > 0 AND Invoice_ID > 0 AND Schedule_Date IS NULL"),
        1);
}

TEST_F(JobEditor, ItStaysOpenOnAHolidayAndWhenTheJobHasGone)
{
    InsertRow("Holiday", {{"Hol_Date", "05/03"}, {"Hol_Recurring", true}});
    LoadHolidaysIntoArray();
    const Window editor = Open(AddJob(client, "2025-03-05", 55_dollars));

    editor.Click("cmdSaveOnly");
    EXPECT_EQ(ReadMessage(), "The date you entered is a holiday.");
    EXPECT_EQ(editor.Focused(), "dtpDate");

    ExecuteSQL("DELETE FROM Diary");
    editor.EnterDate("dtpDate", "2025-03-06").Click("cmdSaveOnly");
    EXPECT_EQ(ReadMessage(), RecordGone().Description());
    EXPECT_TRUE(editor.IsOpen());
}

TEST_F(JobEditor, ThePaymentButtonSavesTheJobAndShowsItPaid)
{
    const Window editor = Open(AddJob(client, "2025-03-04", 55_dollars));

    editor.Enter("txtNotes", "Side gate").Click("cmdAddPayment");
    Front("frmPayments").Pick("cmbPaymentMethod", "CASH").Click("cmdSaveOnly");

    EXPECT_EQ(editor.Text("cmbStatus"), "Job DONE");
    EXPECT_EQ(editor.Text("txtNotes"), "Side gate");
    EXPECT_EQ(editor.Text("cmdAddPayment"), "View payment");
    EXPECT_EQ(Stored("SELECT Amount FROM Payments").Amount(), 55_dollars);
}

} // namespace
} // namespace duzo::diary
