#include "AccountsTest.h"
#include "accounts/modBankings.h"

namespace duzo::accounts {
namespace {

class BankingWindow : public ProgramTest {
protected:
    BankingWindow()
    {
        SetClock(Moment("2025-03-12"));
        for (const char* name : {"Savings", "Trading"})
            InsertRow("Bank_Accounts", {{"Bank_Account_Name", name}});
    }

    PaymentID Receive(Money amount, const QString& method, std::optional<int> banking = {}) const
    {
        return AddPayment(client, amount, {}, {{"Payment_Method", method}, {"Banking_ID", banking}});
    }

    static Window LoadCurrent() { return Menu("Financial", "Banking").Click("cmdLoadCurrent"); }

    /// Saves, and closes the pay-in slip.
    static void Save(const Window& window, const QString& account = "Trading")
    {
        window.Pick("cmbBankAccount", account).Click("cmdSave");
        Front("frmReportViewer").Click("cmdClose");
    }

    static std::vector<QString> Bankings()
    {
        return StoredRows("SELECT Banking_ID, Bank_Account_ID, date(Banking_Date), Cash_Banked / 100, "
                          "Cash_Unbanked / 100, Total_Banked / 100 FROM Bankings");
    }

    static std::vector<QString> Links()
    {
        return StoredRows("SELECT Banking_ID FROM Payments ORDER BY Payment_ID");
    }

    const ClientID client = AddClient("Ng");
};

TEST_F(BankingWindow, ListsWhatAwaitsBankingOnTheTabOfItsMethod)
{
    InsertRow("Bankings", {{"Bank_Account_ID", 1}});
    Receive(1_dollars, "cash");
    Receive(2_dollars, "CASH", 0);
    Receive(4_dollars, "CASH", 77);
    Receive(8_dollars, "CASH", -1);
    Receive(16_dollars, "CASH", 1);
    Receive(30_dollars, "Cheque");
    for (const char* method : {"Visa", "MASTER", "CREDIT", "EFT", "Direct debit", "BANK CARD", "BankCard",
                               "CREDIT V", "ADJUSTMENT", "CASHBACK", ""})
        Receive(10_dollars, method);

    EXPECT_EQ(Menu("Financial", "Banking").Grid("grdCash").RowCount(), 0);
    const Window window = LoadCurrent();
    const WindowGrid cash = window.Grid("grdCash");
    EXPECT_THAT(cash.Column("Amount"), ElementsAre("$1.00", "$2.00", "$4.00"));
    for (int row = 0; row < cash.RowCount(); ++row)
        EXPECT_EQ(cash->RowAt(row).colour.isValid(), row > 0) << row;
    EXPECT_EQ(window.Text("txtCashAmountUnDeposited"), "$7.00");
    EXPECT_EQ(window.Text("lblTotalChequeAmount"), "$30.00");
    EXPECT_EQ(window.Text("lblVisa_and_Master_Received"), "$70.00");
}

TEST_F(BankingWindow, TheAmountsFollowTheTicksOverWhatWasTyped)
{
    Receive(25_dollars, "CASH");
    Receive(75_dollars, "CASH");
    const Window window = LoadCurrent();
    const auto amounts = [&] {
        return window.Text("txtCashAmountDeposited") + " " + window.Text("txtCashAmountUnDeposited");
    };

    window.Enter("txtCashAmountDeposited", "90");
    EXPECT_EQ(amounts(), "$90.00 $100.00");
    const WindowGrid cash = window.Grid("grdCash");
    cash.Click(0, "Amount");
    EXPECT_FALSE(cash->IsEditing());
    cash.Click(0, "Banked?");
    EXPECT_EQ(amounts(), "$25.00 $75.00");
    cash.SortBy("Amount");
    cash.SortBy("Amount");
    cash.Click(1, "Banked?");
    EXPECT_EQ(amounts(), "$0.00 $100.00");
    window.Tick("chkTickUntickAll");
    EXPECT_EQ(amounts(), "$100.00 $0.00");

    window.Enter("txtCashAmountUnDeposited", "");
    EXPECT_EQ(ReadMessage(), "Please enter a valid amount.");
    EXPECT_EQ(window.Focused(), "txtCashAmountUnDeposited");
    window.Click("cmdClose");
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(BankingWindow, ADepositIsSavedCorrectedAndDeleted)
{
    Receive(100_dollars, "CASH");
    Receive(20_dollars, "CHEQUE");
    Receive(30_dollars, "CHEQUE");
    Receive(40_dollars, "CHEQUE", 77);
    Receive(50_dollars, "VISA");
    const Window window = LoadCurrent().Tick("chkTickUntickAll").Tick("chkTickUntickAll3");
    const WindowGrid cheques = window.Grid("grdCheques");
    cheques.Click(0, "Banked?");
    cheques.Click(1, "Banked?");
    Save(window);
    EXPECT_THAT(Bankings(), ElementsAre("1|2|2025-03-12|10000|0|20000"));
    EXPECT_THAT(Links(), ElementsAre("1", "1", "1", "NULL", "1"));
    EXPECT_THAT(cheques.Column("Amount"), ElementsAre("$40.00"));

    window.Grid("grdBanking").DoubleClick(0);
    EXPECT_EQ(window.Text("cmbBankAccount"), "Trading");
    cheques.Click(0, "Banked?").EnterDate("dtDateBanked", "2025-03-13");
    Save(window, "Savings");
    EXPECT_THAT(Bankings(), ElementsAre("1|1|2025-03-13|10000|0|18000"));
    EXPECT_THAT(Links(), ElementsAre("1", "NULL", "1", "NULL", "1"));

    const Window slip = window.Grid("grdBanking").Select(0).Click("cmdPrint");
    EXPECT_THAT(ReportRows(slip),
                IsSupersetOf({"Cash|$100.00", "Total cheques|$30.00", "Total cards and transfers|$50.00",
                              "Total amount deposited|$180.00"}));
    slip.Click("cmdClose");

    window.Grid("grdBanking").DoubleClick(0);
    AnswerNext(Yes);
    window.Click("cmdDelete");
    EXPECT_EQ(LastQuestion(), "Are you sure you want to delete this banking dated 13/03/2025?");
    EXPECT_THAT(Links(), testing::Each("NULL"));

    window.Grid("grdCash").Click(0, "Banked?");
    Save(window);
    EXPECT_THAT(Bankings(), ElementsAre("2|2|2025-03-12|10000|0|10000"));
}

TEST_F(BankingWindow, CashThatIsKeptBackIsAskedAboutAndStoredAsTyped)
{
    Receive(100_dollars, "CASH");
    const Window window = LoadCurrent().Tick("chkTickUntickAll");
    window.Enter("txtCashAmountDeposited", "90").Enter("txtCashAmountUnDeposited", "10");
    AnswerNext(No);
    window.Pick("cmbBankAccount", "Trading").Click("cmdSave");
    EXPECT_THAT(Bankings(), IsEmpty());
    AnswerNext(Yes);
    Save(window);
    EXPECT_THAT(Bankings(), ElementsAre("1|2|2025-03-12|9000|1000|9000"));

    window.Grid("grdBanking").Select(0).Click("cmdLoad");
    EXPECT_EQ(window.Text("txtCashAmountDeposited"), "$90.00");
    EXPECT_EQ(window.Text("txtCashAmountUnDeposited"), "$10.00");
}

TEST_F(BankingWindow, ALoadedBankingKeepsItsDateAndAccountUntilTheWindowIsClosed)
{
    InsertRow("Bankings", {{"Bank_Account_ID", 2}, {"Banking_Date", Day("2025-01-31")}});
    Receive(20_dollars, "CHEQUE", 1);
    const Window window = Menu("Financial", "Banking").Grid("grdBanking").DoubleClick(0);
    Menu("Financial", "Banking").Click("cmdSave").Click("cmdClose");
    EXPECT_THAT(Bankings(), ElementsAre("1|2|2025-01-31|0|0|2000"));

    window.Grid("grdBanking").DoubleClick(0).Click("cmdClose");
    Save(Menu("Financial", "Banking"), "Savings");
    EXPECT_THAT(Bankings(), ElementsAre("1|2|2025-01-31|0|0|2000", "2|1|2025-03-12|0|0|0"));
}

TEST_F(BankingWindow, PaymentsAreBankedInTheCentsThatTheyShow)
{
    for (const char* method : {"CASH", "CASH", "CHEQUE", "CHEQUE", "VISA", "VISA"})
        Receive(10.005_dollars, method);
    const Window window =
        LoadCurrent().Tick("chkTickUntickAll").Tick("chkTickUntickAll2").Tick("chkTickUntickAll3");
    const QStringList slip = ReportRows(window.Pick("cmbBankAccount", "Trading").Click("cmdSave"));
    EXPECT_THAT(slip,
                IsSupersetOf({"Cash|$20.02", "Total cheques|$20.02", "Total cards and transfers|$20.02"}));
    EXPECT_THAT(slip.last(2), ElementsAre("", "Total amount deposited|$60.06"));
}

TEST_F(BankingWindow, RefusesWhatCannotBeDone)
{
    const Window window = LoadCurrent();
    for (const QString verb : {"Load", "Delete", "Print"}) {
        window.Click("cmd" + verb);
        EXPECT_EQ(ReadMessage(), "Please select a record to " + verb.toLower() + ".");
    }
    window.Type("txtCashAmountDeposited", "-5").Click("cmdSave");
    EXPECT_EQ(ReadMessage(), "Please re-enter the amount of cash banked.");
    window.Type("txtCashAmountDeposited", "0").Click("cmdSave");
    EXPECT_EQ(ReadMessage(), "Please select which bank account you have banked to.");
    window.Pick("cmbBankAccount", "Trading")
        .Type("txtVisa_and_Master_Amount_Deposited", "lots")
        .Click("cmdSave");
    EXPECT_EQ(ReadMessage(), "Please enter a valid amount.");
    EXPECT_THAT(Bankings(), IsEmpty());
}

class BankingOnce : public BookTest {
protected:
    /// Two cheques, of which the first is ticked.
    static Deposit Prepare()
    {
        Deposit deposit{.account = BankAccountID(1), .day = Today(), .listed = TakingsOf({})};
        deposit.listed.cheques.at(0).ticked = true;
        return deposit;
    }

    const ClientID client = AddClient("Ng");
    const PaymentID first = AddPayment(client, 20_dollars, {}, {{"Payment_Method", "CHEQUE"}});
    const PaymentID second = AddPayment(client, 30_dollars, {}, {{"Payment_Method", "CHEQUE"}});
};

TEST_F(BankingOnce, APaymentIsNeitherBankedAgainNorTakenFromAnotherBanking)
{
    Deposit stale = Prepare();
    const BankingID banking = SaveBanking(stale);
    EXPECT_THROW(SaveBanking(stale), Refusal);
    EXPECT_EQ(CountRows("Bankings"), 1);

    stale.listed.cheques[0].ticked = false;
    stale.listed.cheques[1].ticked = true;
    SaveBanking(stale);
    EXPECT_EQ(Stored("SELECT Banking_ID FROM Payments WHERE Payment_ID = ?", first).As<BankingID>(), banking);
    EXPECT_THAT(TakingsOf({}).cheques, IsEmpty());
}

TEST_F(BankingOnce, APaymentThatWasChangedMeanwhileStopsTheSave)
{
    const Deposit deposit = Prepare();
    for (const char* change :
         {"UPDATE Payments SET Amount = 1", "UPDATE Payments SET Payment_Method = 'CASH'",
          "UPDATE Payments SET Banking_ID = -1", "DELETE FROM Payments"}) {
        const Transaction undone;
        ExecuteSQL(change);
        EXPECT_THROW(SaveBanking(deposit), Refusal) << change;
        EXPECT_EQ(CountRows("Bankings"), 0);
    }
}

TEST_F(BankingOnce, ABankingThatHasGoneTakesNoPayments)
{
    Deposit deposit = Prepare();
    deposit.banking = SaveBanking(deposit);
    DeleteBanking(deposit.banking);
    EXPECT_THROW(SaveBanking(deposit), RecordGone);
    EXPECT_EQ(CountRows("Payments WHERE Banking_ID IS NULL"), 2);
}

} // namespace
} // namespace duzo::accounts
