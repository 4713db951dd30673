#include "core/Schema.h"
#include "core/modUpgrader.h"
#include "support/book/Book.h"

namespace duzo {
namespace {

using testing::ElementsAre;

class Upgrade : public BookTest {
protected:
    void UpgradeFromVersion0()
    {
        ExecuteSQL("UPDATE infSystem SET Database_Version = 0");
        OpenDatabase(gDatabasePath);
        modUpgrader::Initialize([this] { ++realignments; });
        EXPECT_EQ(GetFieldValue("infSystem.Database_Version").Integer(), 57);
    }

    int realignments = 0;
};

TEST_F(Upgrade, AnyRowCanBeInsertedBareAndKeysAreNeverReused)
{
    for (const schema::Table& table : schema::Tables())
        EXPECT_EQ(ExecuteSQL("INSERT INTO " + table.name + " DEFAULT VALUES").Changes(), 1) << table.name;
    ExecuteSQL("DELETE FROM Clients");
    EXPECT_EQ(AddClient("Ng"), ClientID(2));
}

TEST_F(Upgrade, MakesWhatAnOlderFileLacks)
{
    for (const char* suburb : {"Kew ", "kew", "Box Hill", ""})
        AddClient("Ng", {{"Suburb", suburb}});
    ExecuteSQL("DROP TABLE Holiday");
    ExecuteSQL("DROP TABLE Suburb_Position");
    ExecuteSQL("ALTER TABLE infOptions DROP COLUMN TermsOfTrade");
    ExecuteSQL("DELETE FROM infPersonalDetails");
    ExecuteSQL("ALTER TABLE Clients RENAME COLUMN Private_Notes TO PRIVATE_NOTES");

    UpgradeFromVersion0();

    EXPECT_EQ(CountRows("Holiday"), 2);
    EXPECT_EQ(CountRows("infPersonalDetails"), 1);
    EXPECT_EQ(GetFieldValue("infOptions.TermsOfTrade").Text(),
              "Please forward payment of [AMOUNT] within 7 days to:");
    EXPECT_THAT(ExecuteSQL("SELECT Position || Suburb_Name FROM Suburb_Position").List<QString>(),
                ElementsAre("0BOX HILL", "1KEW"));
    modUpgrader::Initialize([this] { ++realignments; });
    EXPECT_EQ(realignments, 1);
}

TEST_F(Upgrade, RunAgainItKeepsWhatTheUserSet)
{
    AddClient("Ng", {{"Suburb", "Kew"}});
    InsertRow("Suburb_Position", {{"Suburb_Name", "Kew"}, {"Position", 7}});
    ExecuteSQL("UPDATE infOptions SET TermsOfTrade = NULL");
    ExecuteSQL("DELETE FROM Holiday");

    UpgradeFromVersion0();

    EXPECT_TRUE(GetFieldValue("infOptions.TermsOfTrade").IsNull());
    EXPECT_EQ(CountRows("Holiday"), 0);
    EXPECT_EQ(Stored("SELECT Suburb FROM Clients").Text(), "Kew");
    EXPECT_THAT(ExecuteSQL("SELECT Position FROM Suburb_Position").List<int>(), ElementsAre(7));
}

TEST_F(Upgrade, EqualPaymentsOfOneDayEachGetTheirOwnLedgerEntry)
{
    const auto client = AddClient("Ng");
    const auto account = InsertRow("General_Ledger_Accounts", {{"GL_Account_Type", "Revenue"}});
    const std::array payments{AddPayment(client, 55_dollars), AddPayment(client, 55_dollars),
                              AddPayment(client, 55_dollars)};
    for (const PaymentID link : {PaymentID(), payments[0], PaymentID(), PaymentID()})
        InsertRow("General_Ledger_Entries", {{"GL_Account_ID", account},
                                             {"Entry_Date", Today()},
                                             {"GL_Amount", 55_dollars},
                                             {"Payment_ID", NullIfNone(link)}});

    UpgradeFromVersion0();
    UpgradeFromVersion0();

    EXPECT_THAT(
        ExecuteSQL("SELECT Payment_ID FROM General_Ledger_Entries ORDER BY GL_Entry_ID").List<PaymentID>(),
        ElementsAre(payments[1], payments[0], payments[2], PaymentID()));
}

} // namespace
} // namespace duzo
