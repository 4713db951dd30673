#include "support/harness/Harness.h"

namespace duzo::setup {
namespace {

using testing::ElementsAre;
using SetupLists = ProgramTest;

TEST_F(SetupLists, ThePickerGivesTheMethodPickedOrElseTheOneGiven)
{
    QString picked;
    const auto open = [&] { return Do([&] { picked = Navigate().PickPaymentMethod("visa"); }); };
    Window picker = open();
    EXPECT_EQ(picker.Text("txtPaymentMethod"), "VISA");
    picker.Click("cmdClose");
    EXPECT_EQ(picked, "VISA");

    picker = open();
    picker.Type("txtPaymentMethod", "barter");
    picker.Click("cmdInsert");
    // The method given is marked again, but no record is chosen.
    picker.Click("cmdDelete");
    EXPECT_EQ(ReadMessage(), "Please choose a record to delete.");
    const WindowGrid list = picker.Grid("fgPaymentMethod");
    list.DoubleClick(list.RowCount() - 1);
    EXPECT_EQ(picked, "BARTER");
}

TEST_F(SetupLists, AMethodIsAddedInUpperCaseAtTheEndAndRenamedAsTyped)
{
    ExecuteSQL("DELETE FROM lstPayment_Methods");
    const Window methods = Menu("Setup", "Miscellaneous lists", "Payment methods");
    methods.Type("txtPaymentMethod", "cash").Click("cmdInsert");
    methods.Type("txtPaymentMethod", " eft ").Click("cmdInsert");
    const WindowGrid list = methods.Grid("fgPaymentMethod");
    list.Select(0);
    methods.Type("txtPaymentMethod", "Notes").Click("cmdUpdate");
    EXPECT_THAT(list.Rows(), ElementsAre("NOTES", " EFT "));
    EXPECT_THAT(ExecuteSQL("SELECT Payment_Method FROM lstPayment_Methods ORDER BY Sequence").List<QString>(),
                ElementsAre("Notes", " EFT "));

    list.Select(0);
    methods.Type("txtPaymentMethod", "   ").Click("cmdUpdate");
    EXPECT_EQ(ReadMessage(), "Please enter a value for the Payment Method.");
    methods.Click("cmdCancel").Type("txtPaymentMethod", "Barter").Click("cmdUpdate");
    EXPECT_EQ(ReadMessage(), "Please choose a record to update.");
}

TEST_F(SetupLists, ABankNeedsANameButBlanksWillDo)
{
    const Window banks = Menu("Setup", "Miscellaneous lists", "Banks to list");
    banks.Click("cmdUpdate");
    EXPECT_EQ(ReadMessage(), "Please enter the name of the bank.");
    banks.Type("txtBankName", "O'Brien").Click("cmdInsert");
    banks.Type("txtBankName", "  ").Click("cmdInsert");
    banks.Type("txtBankName", "Westpac").Click("cmdUpdate");
    EXPECT_EQ(ReadMessage(), "Please choose a record to update.");
    EXPECT_THAT(banks.Grid("fgBanks").Rows(), ElementsAre("  ", "O'Brien"));
}

TEST_F(SetupLists, AnEmptyListIsFilledAndLeftWithoutTheMouse)
{
    const Window services = Menu("Setup", "Services");
    EXPECT_EQ(services.Focused(), "txtService");
    services.Type("txtService", "Mowing").Type("txtServiceCode", "M").Click("cmdInsert");
    EXPECT_EQ(services.Focused(), "txtService");
    services.Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(services.IsOpen());
}

TEST_F(SetupLists, RenamingTheTaxOfTheBusinesssCountryTakesEffectAtOnce)
{
    const Window countries = Menu("Setup", "Miscellaneous lists", "Countries");
    countries.Grid("fgCountries").Select(0);
    countries.Type("txtTaxName", "Levy");
    countries.Click("cmdUpdate");
    EXPECT_EQ(gTaxName, "Levy");
}

TEST_F(SetupLists, AnAccountNumberIsUniqueWithinItsTypeOnly)
{
    const Window accounts = Menu("Setup", "Financial settings", "General Ledger Accounts");
    const auto add = [&](const QString& type, const QString& name, const QString& number) {
        accounts.Type("txt" + type + "AccountName", name);
        accounts.Type("txt" + type + "AccountNo", number);
        accounts.Click("cmdInsert" + type);
        return ReadMessage();
    };
    const QString taken = "GL Account number already exists, please enter new value.";
    EXPECT_EQ(add("Revenue", "Mowing", "4a "), "");
    EXPECT_EQ(add("Revenue", "Weeding", " 4a"), taken);
    EXPECT_EQ(add("Revenue", "Weeding", "4A"), "");
    EXPECT_EQ(add("Expense", "Fuel", "4a"), "");
    EXPECT_EQ(add("Expense", "Oil", "") + add("Expense", "Tyres", ""), "");

    accounts.Grid("fgRevenue").Select(0);
    accounts.Click("cmdInsertRevenue");
    EXPECT_EQ(ReadMessage(), taken);
    accounts.Type("txtRevenueAccountName", "Lawns");
    accounts.Click("cmdUpdateRevenue");
    EXPECT_THAT(accounts.Grid("fgRevenue").Column("GL Account Name"), ElementsAre("Lawns", "Weeding"));
}

TEST_F(SetupLists, AnEmployeeGoesOnlyAfterTwoQuestionsAndNeverTheLast)
{
    const Window employees = Menu("Setup", "Employees");
    const WindowGrid list = employees.Grid("lstEmployees");
    list.Select(0).Click("cmdRemove");
    EXPECT_EQ(ReadMessage(), "You cannot remove the last employee on the list.");

    employees.Type("txtNewPerson", "  Sam ");
    employees.Click("cmdAdd");
    for (const Answer second : {Answer::Cancel, Answer::Ok}) {
        EXPECT_THAT(list.Rows(), ElementsAre("Default", "Sam"));
        AnswerNext(Yes);
        AnswerNext(second);
        list.Select(0).Click("cmdRemove");
    }
    EXPECT_THAT(list.Rows(), ElementsAre("Sam"));
    EXPECT_EQ(gDefaultEmployeeID, Stored("SELECT Employee_ID FROM Employees").As<EmployeeID>());
}

} // namespace
} // namespace duzo::setup
