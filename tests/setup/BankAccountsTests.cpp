#include "support/harness/Harness.h"

namespace duzo::setup {
namespace {

using testing::ElementsAre;

class BankAccounts : public ProgramTest {
protected:
    Window Add(const QString& name, const QString& number)
    {
        editor.Type("txtBankAccountName", name);
        editor.Type("txtBankAccountNo", number);
        return editor.Click("cmdInsert");
    }

    Window editor = Menu("Setup", "Financial settings", "Bank accounts");
    WindowGrid list = editor.Grid("fgBankAccounts");
};

TEST_F(BankAccounts, AreAddedChangedAndDeleted)
{
    Add("  Trading ", "123456789012345678901234");
    Add("O'Neil savings", "2");
    EXPECT_THAT(list.Rows(), ElementsAre("O'Neil savings | 2", "Trading | 12345678901234567890"));

    list.SortBy("Account Name");
    list.Select(list.Find("Account Name", "Trading"));
    editor.Type("txtBankAccountName", "Business");
    editor.Click("cmdUpdate");
    EXPECT_THAT(list.Column("Account Name"), ElementsAre("Business", "O'Neil savings"));
    EXPECT_EQ(editor.Text("txtBankAccountName"), "");

    list.Select(1);
    editor.Click("cmdDelete");
    editor.Click("cmdClose");
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_THAT(ExecuteSQL("SELECT Bank_Account_Name FROM Bank_Accounts").List<QString>(),
                ElementsAre("Business"));
}

TEST_F(BankAccounts, TheFieldsAreCheckedBeforeTheChoiceOfARecord)
{
    Add("   ", "1");
    EXPECT_EQ(ReadMessage(), "Please enter the account name.");
    EXPECT_EQ(editor.Focused(), "txtBankAccountName");
    Add("Trading", "");
    EXPECT_EQ(ReadMessage(), "Please enter the account number.");

    editor.Type("txtBankAccountNo", "1");
    editor.Click("cmdUpdate");
    EXPECT_EQ(ReadMessage(), "Please choose a record to update.");
    editor.Click("cmdDelete");
    EXPECT_EQ(ReadMessage(), "Please choose a record to delete.");
    EXPECT_EQ(CountRows("Bank_Accounts"), 0);
}

TEST_F(BankAccounts, ARefusedStatementIsReportedAndWhatWasTypedStays)
{
    const auto refusal = RefuseStatement("INSERT ON Bank_Accounts");
    Add("Trading", "1");
    EXPECT_EQ(ReadError(), "frmBankAccounts.cmdInsert_Click: Error: 19 - Refused");
    EXPECT_EQ(editor.Text("txtBankAccountName"), "Trading");
}

} // namespace
} // namespace duzo::setup
