#include "MaintenanceTest.h"
#include "core/Names.h"
#include "maintenance/modRecalculation.h"
#include "maintenance/windows/MaintenanceCommands.h"
#include "platform/system/Paths.h"
#include "platform/system/Programs.h"

namespace duzo::maintenance {
namespace {

constexpr auto kNull = std::nullopt;

class Commands : public ProgramTest {
protected:
    /// Answers Yes, and gives the closing message.
    static QString Run(const QString& item, const QString& subItem = {})
    {
        AnswerNext(Yes);
        Menu("Functions", item, subItem);
        return ReadMessage();
    }

    static void AddEntry(const char* description, Money amount, ColumnValues more)
    {
        more.insert(more.end(), {{"GL_Entry_Description", description}, {"GL_Amount", amount}});
        InsertRow("General_Ledger_Entries", more);
    }

    static std::vector<Money> Amounts(std::string_view query) { return ExecuteSQL(query).List<Money>(); }

    const ClientID client = AddClient("Ng");
};

TEST_F(Commands, NoChangesNothingAndAFailureUndoesAll)
{
    ExecuteSQL("UPDATE Clients SET Surname = 'Lee', Account_Balance = 7");
    AddPayment(client, Money(), {AddDoneJob(client, "2025-03-04", 55_dollars, {{"Total_GST", 1_dollars}})});
    AddInvoice(client, {}, {{"Total_GST", 1_dollars}});
    const QString rows = RowsOf(gDatabasePath);

    for (const char* item :
         {"Sort-out database records", "Delete previous financial year records", "Set db version",
          "Recalculate GST component", "Re-calculate Amount Owing of all Clients"}) {
        AnswerNext(No);
        Menu("Functions", item);
    }
    AnswerNext(No);
    Menu("Functions", "Update Billing Name/Display Name into", "(Surname, Firstname) format");
    EXPECT_EQ(BillingNameFormat(), NameFormat::FirstnameSurname);

    for (const auto& [item, statement] : {std::pair{"Sort-out database records", "DELETE ON Invoices"},
                                          std::pair{"Recalculate GST component", "UPDATE ON Invoices"}}) {
        const Replacement refusal = RefuseStatement(statement);
        EXPECT_EQ(Run(item), "");
        EXPECT_THAT(ReadError(), Says("Error"));
    }
    EXPECT_EQ(RowsOf(gDatabasePath), rows);
}

TEST_F(Commands, TheSortOutMendsPaymentsPurchasesAndTheLedger)
{
    const auto paid = [this](Money amount, const ColumnValues& more = {}) {
        return ColumnValues{
            {"Payment_ID", AddPayment(client, amount, {AddDoneJob(client, "2025-03-04", amount)}, more)}};
    };
    const auto bought = [](Money amount) {
        return ColumnValues{{"Purchase_ID", InsertRow("Purchases", {{"Amount", amount}})}};
    };
    AddEntry("right", 100_dollars, paid(100_dollars));
    AddEntry("half a cent over", 100.005_dollars, paid(100_dollars));
    AddEntry("a cent short", 99.99_dollars, paid(100_dollars));
    AddEntry("payment of nothing", 5_dollars, paid(Money()));
    AddEntry("payment of nobody", 5_dollars, paid(5_dollars, {{"Client_ID", 0}}));
    const ColumnValues split = bought(30_dollars);
    AddEntry("first part", 10_dollars, split);
    AddEntry("second part", 20_dollars, split);
    AddEntry("of no amount", Money(), split);
    AddEntry("purchase short", 29_dollars, bought(30_dollars));
    AddEntry("purchase of nothing", 5_dollars, bought(Money()));
    AddEntry("of nothing", 5_dollars, {});
    AddEntry("payment gone", 5_dollars, {{"Payment_ID", 999}});
    AddEntry("purchase gone", 5_dollars, {{"Purchase_ID", 999}});
    AddJob(client, "2025-03-05", 5_dollars, {{"Payment_ID", 0}});

    EXPECT_THAT(Run("Sort-out database records"), Says("You might need to check the Payment"));
    EXPECT_THAT(Texts("SELECT GL_Entry_Description FROM General_Ledger_Entries ORDER BY GL_Entry_ID"),
                ElementsAre("right", "half a cent over", "first part", "second part", "purchase gone"));
    EXPECT_EQ(CountRows("Payments"), 3);
    EXPECT_EQ(CountRows("Diary WHERE Payment_ID IS NOT NULL"), 3);
    EXPECT_EQ(CountRows("Purchases"), 2);
}

TEST_F(Commands, TheSortOutMendsNamesJobsAndInvoices)
{
    InsertRow("Clients", {{"First_Name", "Ann"}, {"Surname", "Lee"}});
    InsertRow("Clients", {{"Surname", "Solo"}});
    ExecuteSQL("UPDATE Clients SET First_Name = NULL, Surname = NULL WHERE Client_ID = ?", client);
    const DiaryID drifted = AddJob(client, "2025-03-04", 55_dollars, {{"Total_Price", 1_dollars}});
    const auto lineless = Insert<DiaryID>("Diary", {{"Schedule_Date", Today()}, {"Total_Price", 9_dollars}});
    const DiaryID dateless = AddJob(client, "2025-03-04", 5_dollars, {{"Schedule_Date", kNull}});
    InsertRow("Diary_Services", {{"Price", 1_dollars}});
    AddInvoice(client, {drifted}, {{"Invoice_Number", " 12 "}});
    AddInvoice(client, {lineless}, {{"Invoice_Number", kNull}});
    AddInvoice(client, {dateless});

    Run("Sort-out database records");
    EXPECT_THAT(Texts("SELECT Display_Name FROM Clients ORDER BY Client_ID"),
                ElementsAre("Ng", "Lee, Ann", ""));
    EXPECT_THAT(Texts("SELECT First_Name FROM Clients ORDER BY Client_ID"), ElementsAre("Ng", "Ann", ""));
    EXPECT_THAT(Amounts("SELECT Total_Price FROM Diary ORDER BY Diary_ID"), ElementsAre(55_dollars, Money()));
    EXPECT_EQ(CountRows("Diary_Services"), 1);
    EXPECT_THAT(Texts("SELECT Invoice_Number FROM Invoices ORDER BY Invoice_ID"), ElementsAre("12", "0"));
}

TEST_F(Commands, DeletingRecordsTakesInTheWholeLastDayAndNoMore)
{
    const std::pair<const char*, const char*> dated[] = {{"Diary", "Schedule_Date"},
                                                         {"Payments", "Payment_Date"},
                                                         {"Purchases", "Purchase_Date"},
                                                         {"Invoice_Items", "Item_Date"},
                                                         {"Bankings", "Banking_Date"}};
    for (const char* moment :
         {"2025-02-28 23:59:59", "2025-03-01 00:00:00", "2025-03-31 16:00:00", "2025-04-01"}) {
        for (const auto& [table, column] : dated)
            InsertRow(table, {{column, Moment(moment)}});
        InsertRow("Diary_Services", {{"Diary_ID", Stored("SELECT MAX(Diary_ID) FROM Diary")}});
        InsertRow("Invoices", {{"From_Date", Moment(moment)}, {"To_Date", Moment(moment)}});
    }
    InsertRow("Invoices", {{"From_Date", Day("2025-03-20")}, {"To_Date", Day("2025-04-02")}});
    AddEntry("stays", 5_dollars, {{"Payment_ID", 2}, {"Entry_Date", Today()}});

    AnswerNext(Yes);
    Menu("Functions", "Delete previous financial year records").CloseBox();
    AnswerNext(Yes);
    const Window dates = Menu("Functions", "Delete previous financial year records");
    AnswerNext(Yes);
    dates.Click("cmdOK");
    EXPECT_THAT(LastQuestion(), Says("from 01/03/2025 to 31/03/2025?"));
    EXPECT_THAT(ReadMessage(), Says("Done."));

    for (const std::string table :
         {"Diary", "Diary_Services", "Payments", "Purchases", "Invoice_Items", "Bankings"})
        EXPECT_THAT(ExecuteSQL("SELECT rowid FROM " + table + " ORDER BY 1").List<int>(), ElementsAre(1, 4))
            << table;
    EXPECT_THAT(ExecuteSQL("SELECT rowid FROM Invoices ORDER BY 1").List<int>(), ElementsAre(1, 4, 5));
    EXPECT_EQ(CountRows("General_Ledger_Entries"), 1);
}

TEST_F(Commands, TheNameFormatsLoseNoName)
{
    ExecuteSQL("UPDATE Clients SET First_Name = ' ', Surname = NULL");
    InsertRow("Clients", {{"First_Name", "Ann"}, {"Surname", "Lee"}});
    InsertRow("Clients", {{"First_Name", "Bo"}});
    InsertRow("Clients", {{"Surname", "Wu"}});
    constexpr auto kNames = "SELECT Display_Name FROM Clients ORDER BY Client_ID";

    EXPECT_EQ(Run("Update Billing Name/Display Name into", "(Surname, Firstname) format"), "Done.");
    EXPECT_THAT(Texts(kNames), ElementsAre("Ng", "Lee, Ann", "Bo", "Wu"));
    EXPECT_EQ(BillingNameFormat(), NameFormat::SurnameFirstname);
    Run("Update Billing Name/Display Name into", "(Firstname Surname) format");
    EXPECT_THAT(Texts(kNames), ElementsAre("Ng", "Ann Lee", "Bo", "Wu"));
}

TEST_F(Commands, OnlyAWholeNumberBecomesTheVersion)
{
    const auto reset = [](std::optional<QString> typed, bool restart = false) {
        AnswerNext(Yes);
        AnswerNext(Yes);
        if (restart)
            AnswerNext(Yes);
        AnswerNextText(typed);
        Menu("Functions", "Set db version");
        return GetFieldValue("infSystem.Database_Version").Integer();
    };
    EXPECT_EQ(reset(kNull), 57);
    for (const char* typed : {"", "0", "12abc", "4.5", "1; DROP TABLE Clients"})
        EXPECT_EQ(reset(typed), 57) << typed;
    EXPECT_FALSE(HasEnded());
    EXPECT_EQ(reset(" 45 ", true), 45);
    EXPECT_TRUE(HasEnded());
}

TEST_F(Commands, TaxIsRecalculatedToFourPlacesAndBalancesAnew)
{
    const DiaryID job = AddDoneJob(client, "2015-03-04", 100_dollars);
    AddInvoice(client, {job});
    InsertRow("Invoice_Items", {{"Item_Amount", 100_dollars}});
    for (const bool exempt : {false, true}) {
        const ColumnValues row{{"Amount", 100_dollars}, {"GST_Included", 1_dollars}, {"Tax_Exempt", exempt}};
        AddEntry("", 100_dollars, {{"Payment_ID", AddPayment(client, 100_dollars, {}, row)}});
        AddEntry("", 100_dollars, {{"Purchase_ID", InsertRow("Purchases", row)}});
    }

    EXPECT_EQ(Run("Recalculate GST component"), "Re-calculation done.");
    const Money tax = 9.0909_dollars;
    for (const char* query : {"SELECT Total_GST FROM Diary", "SELECT GST FROM Diary_Services",
                              "SELECT Total_GST FROM Invoices", "SELECT Item_GST FROM Invoice_Items"})
        EXPECT_THAT(Amounts(query), ElementsAre(tax)) << query;
    for (const char* query : {"SELECT GST_Included FROM Payments", "SELECT GST_Included FROM Purchases"})
        EXPECT_THAT(Amounts(query), ElementsAre(tax, Money())) << query;
    EXPECT_THAT(Amounts("SELECT GST_Included FROM General_Ledger_Entries"),
                ElementsAre(tax, tax, Money(), Money()));

    ExecuteSQL("UPDATE Clients SET Account_Balance = 7");
    EXPECT_EQ(Run("Re-calculate Amount Owing of all Clients"), "Re-calculation done.");
    EXPECT_TRUE(BalancesAreRight());
}

TEST_F(Commands, BudgetsAreRightAfterOneRun)
{
    EXPECT_FALSE(IsMenuEnabled("Functions", "Recalculate budgets"));
    for (const int year : {2023, 2024}) {
        const auto period = InsertRow("Budget_Periods", {{"Starting_Date", QDate(year, 7, 1)},
                                                         {"Ending_Date", QDate(year + 1, 6, 30)}});
        InsertRow("Budgets", {{"Budget_Period_ID", period}, {"GL_Account_ID", 7}});
    }
    AddEntry("last afternoon", 1_dollars,
             {{"GL_Account_ID", 7}, {"Entry_Date", Moment("2024-06-30 15:00:00")}});
    AddEntry("wrong year", 10_dollars, {{"GL_Account_ID", 7}, {"Entry_Date", Today()}, {"Budget_ID", 1}});
    AddEntry("no budget", 100_dollars, {{"GL_Account_ID", 8}, {"Entry_Date", Today()}});
    AddEntry("no period", 1000_dollars,
             {{"GL_Account_ID", 7}, {"Entry_Date", Day("2020-01-01")}, {"Budget_ID", 2}});

    Do(VerifyBudgets);
    EXPECT_THAT(ReadMessage(), Says("verified. 5 budget(s)"));
    EXPECT_THAT(ExecuteSQL("SELECT Budget_ID FROM General_Ledger_Entries").List<int>(),
                ElementsAre(1, 2, -1, 2));
    EXPECT_THAT(Amounts("SELECT Actual FROM Budgets"), ElementsAre(1_dollars, 1010_dollars));
    EXPECT_EQ(RecalculateBudgets(), 0);
}

TEST_F(Commands, PaymentsGetTheirServicesRevenueAccountOnce)
{
    EXPECT_FALSE(IsMenuEnabled("Functions", "Update Revenue Account of Payments into its default"));
    AddService("Mowing", {{"Default_GL_Account_ID", 7}});
    const auto job = [this](Money price) { return AddDoneJob(client, "2025-03-04", price); };
    AddEntry("", 5_dollars, {{"Payment_ID", AddPayment(client, 5_dollars, {job(5_dollars)})}});
    AddEntry("", 6_dollars,
             {{"Payment_ID", AddPayment(client, 6_dollars, {job(6_dollars)})}, {"GL_Account_ID", 9}});
    AddPayment(client, 30_dollars, {job(10_dollars), job(20_dollars)});

    for (int run = 0; run < 2; ++run) {
        AnswerNext(Yes);
        Do(UpdateRevenueAccountIntoDefault);
        EXPECT_EQ(ReadMessage(), "Done.");
        EXPECT_THAT(Texts("SELECT GL_Account_ID || ' ' || (GL_Amount / 10000) FROM General_Ledger_Entries"),
                    ElementsAre("7 5", "9 6", "7 10", "7 20"));
    }
}

TEST_F(Commands, TheRegistrarIsStartedOrSaidToBeMissing)
{
    Menu("Functions", "Register Components");
    EXPECT_THAT(startedPrograms,
                ElementsAre(QStringList{InstallFolder() + "/" + ProgramFileName("Enroller")}));

    const Replacement missing =
        StartProgram.Replace([](const QString&, const QStringList&) { return false; });
    Menu("Functions", "Register Components");
    EXPECT_EQ(ReadMessage(), "The Enroller cannot be found in " + ShownPath(InstallFolder()) + " .");
}

} // namespace
} // namespace duzo::maintenance
