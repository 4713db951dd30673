#include "AccountsTest.h"

namespace duzo::accounts {
namespace {

using PurchasesList = PurchasesTest;

TEST_F(PurchasesList, ShowsTheMonthWithItsTotalsAndMarksSplitsThatDoNotAddUp)
{
    AddPurchase("Before", "2025-02-28 23:59:59", 1_dollars);
    AddPurchase("After", "2025-04-01", 1_dollars);
    AddPurchase("No lines", "2025-03-01", 11_dollars);
    AddLine(AddPurchase("Wrong tax", "2025-03-01", 22_dollars), fuel, 22_dollars, 0_dollars);
    const PurchaseID split = AddPurchase("Split", "2025-03-31 23:59:30", 110_dollars);
    AddLine(split, repairs, 60.002_dollars, 5.4545_dollars);
    AddLine(split, fuel, 50.002_dollars, 4.5454_dollars);

    const Window list = Menu("Financial", "Purchases made");
    const WindowGrid grid = list.Grid("grdPurchases");
    EXPECT_THAT(grid.Column("Item "), ElementsAre("Split", "No lines", "Wrong tax"));
    EXPECT_THAT(grid.Column("Expense account"), ElementsAre("Repairs", "(none)", "Fuel"));
    for (int row = 0; row < grid.RowCount(); ++row)
        EXPECT_EQ(grid->RowAt(row).colour.isValid(), row > 0) << row;
    EXPECT_EQ(list.Text("txtTotalAmount"), "$143.00");
    EXPECT_EQ(list.Text("txtTotalGST"), "$13.00");

    FakePrinters printers;
    list.Click("cmdPrintPurchases");
    EXPECT_EQ(printers.jobs.at(0).name, "Purchases");
}

TEST_F(PurchasesList, DeletesAPurchaseWithItsLinesAndStaysInPlace)
{
    for (const char* day : {"2025-03-01", "2025-03-02", "2025-03-03"})
        AddLine(AddPurchase("Oil", day, 11_dollars), fuel, 11_dollars, 1_dollars);
    const Window list = Menu("Financial", "Purchases made");
    const WindowGrid grid = list.Grid("grdPurchases");
    list.Click("cmdDeletePurchase").Click("cmdViewPurchase");
    EXPECT_EQ(ReadMessage(), "Please select a purchase record.");

    grid.Select(2);
    AnswerNext(Answer::Cancel);
    list.Click("cmdDeletePurchase");
    EXPECT_EQ(LastQuestion(), "Are you sure you want to delete this purchase made last 01/03/2025?");
    {
        const auto refusal = RefuseStatement("DELETE ON General_Ledger_Entries");
        AnswerNext(Answer::Ok);
        list.Click("cmdDeletePurchase");
        EXPECT_NE(ReadError(), "");
        EXPECT_EQ(CountRows("Purchases"), 3);
    }
    AnswerNext(Answer::Ok);
    list.Click("cmdDeletePurchase");
    EXPECT_THAT(StoredRows("SELECT Purchase_ID FROM General_Ledger_Entries"), ElementsAre("2", "3"));
    EXPECT_EQ(grid->CurrentRow(), 1);
}

TEST_F(PurchasesList, ComesBackAsItWasAfterCancelAndAfreshAfterTheCloseBox)
{
    Menu("Financial", "Purchases made").Click("cmdCancel");
    AddPurchase("Oil", "2025-03-04", 11_dollars);
    const Window list = Menu("Financial", "Purchases made");
    EXPECT_EQ(list.Grid("grdPurchases").RowCount(), 0);
    list.CloseBox();
    EXPECT_EQ(Menu("Financial", "Purchases made").Grid("grdPurchases").RowCount(), 1);
}

using PurchasesReport = PurchasesTest;

TEST_F(PurchasesReport, IsAskedForAgainAndAgainInTheChosenOrder)
{
    AddLine(AddPurchase("Oil", "2025-03-31", 11_dollars), fuel, 5.5_dollars, 0.5_dollars);
    const Window criteria = Menu("Reports", "Purchases made");
    for (const auto& [option, total] : {std::pair{"optExpenseAccount", "$5.50"}, {"optSupplier", "$11.00"}}) {
        const Window report = criteria.Click(option).Click("cmdView");
        EXPECT_TRUE(ReportRows(report).join(u'|').contains(total)) << option;
        EXPECT_GT(report.Get().height(), 2 * criteria.Get().height()) << "it is not sized by the dialog";
        report.Click("cmdClose");
        EXPECT_EQ(criteria.IsShown("lblByAccountNote"), option == QString("optExpenseAccount"));
    }
}

class ChequeReconciliation : public PurchasesTest {
protected:
    ChequeReconciliation()
    {
        AddPurchase("", "2025-03-05", 20_dollars, {{"Payment_Method", "cheque"}, {"Cheque_Number", "2"}});
        AddPurchase("", "2025-03-04", 10_dollars,
                    {{"Payment_Method", "CHEQUE"}, {"Cheque_Number", "1"}, {"Supplier_ID", 99}});
        AddPurchase("", "2025-03-03", 5_dollars, {{"Payment_Method", "CHEQUE"}, {"Cheque_Reconciled", true}});
        AddPurchase("", "2025-03-02", 5_dollars, {{"Payment_Method", "CASH"}});
    }

    static Window Open() { return Menu("Financial", "Cheque reconciliation"); }
};

TEST_F(ChequeReconciliation, ClearsTheTickedChequesAlsoOfADeletedSupplier)
{
    const WindowGrid cheques = Open().Grid("grdCheques");
    EXPECT_THAT(cheques.Column("Supplier"), ElementsAre("", "Garage"));
    cheques.Click(0, "Banked?").Click("cmdBank");
    EXPECT_FALSE(IsOpen("frmChequeReconciliation"));
    EXPECT_THAT(Open().Grid("grdCheques").Column("Cheque No."), ElementsAre("2"));
}

TEST_F(ChequeReconciliation, CancelAsksAboutTicksAndWritesNothing)
{
    const Window window = Open().Grid("grdCheques").Click(1, "Banked?");
    AnswerNext(No);
    window.Click("cmdClose");
    EXPECT_TRUE(window.IsOpen());
    AnswerNext(Yes);
    window.Click("cmdClose");
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(Open().Grid("grdCheques").RowCount(), 2);
}

} // namespace
} // namespace duzo::accounts
