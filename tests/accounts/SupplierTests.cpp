#include "AccountsTest.h"

namespace duzo::accounts {
namespace {

class Suppliers : public PurchasesTest {
protected:
    static Window Open() { return Menu("Financial", "Suppliers"); }
};

TEST_F(Suppliers, AreAddedChangedAndDeleted)
{
    const Window window = Open();
    const WindowGrid list = window.Grid("grdSuppliers");
    EXPECT_EQ(window.Text("lblRegLabel"), "ABN");
    for (const char* field : {"txtName", "txtContact", "txtStreetNumber", "txtStreet", "cmbSuburb",
                              "cmbPostCode", "txtPhone", "txtFax", "txtEmail", "txtABN"})
        window.Type(field, QString(field).mid(3));
    window.Type("cmbPaymentMethods", "e").Pick("cmbNormalGLExpenseAccount", "Repairs").Click("cmdAdd");
    EXPECT_EQ(window.Text("txtName"), "");

    list.Select(1).Type("txtName", "Al's").Click("cmdUpdate");
    EXPECT_THAT(list.Rows(), ElementsAre("Al's", "Garage"));

    AddPurchase("Old", "2025-01-01", 5_dollars);
    AddPurchase("New", "2025-02-01", 6_dollars);
    list.Select(1);
    EXPECT_THAT(window.Grid("grdPurchases").Rows(),
                ElementsAre("New | $6.00 | 01/02/2025", "Old | $5.00 | 01/01/2025"));
    AnswerNext(Yes);
    window.Click("cmdRemove");
    EXPECT_EQ(LastQuestion(), "Are you sure you want to remove this supplier Garage?");
    EXPECT_THAT(StoredRows("SELECT * FROM Suppliers"),
                ElementsAre("2|Al's|Contact|StreetNumber|Street|SUBURB|PostCode|Phone|Fax|Email|ABN|EFT|2"));
    EXPECT_EQ(CountRows("Purchases"), 2);
}

TEST_F(Suppliers, AMethodThatIsNotListedIsShownAndSavedAsStored)
{
    InsertRow("Suppliers",
              {{"Supplier_Name", "Workshop"}, {"Payment_Type", "Zip"}, {"GL_Account_ID", repairs}});
    const WindowGrid list = Open().Grid("grdSuppliers");
    EXPECT_EQ(list.Select(0).Text("cmbPaymentMethods"), "VISA");
    list.Select(1).Click("cmdUpdate");
    EXPECT_THAT(StoredRows("SELECT Payment_Type FROM Suppliers"), ElementsAre("visa", "Zip"));
}

TEST_F(Suppliers, AKnownSuburbBringsItsPostCode)
{
    InsertRow("Suppliers", {{"Suburb", "Kew"}, {"Post_Code", "3101"}});
    InsertRow("Suppliers", {{"Suburb", "KEW"}, {"Post_Code", "3102"}});
    const Window window = Open().Type("cmbSuburb", "k");
    EXPECT_THAT(window.Items("cmbSuburb"), ElementsAre("KEW"));
    EXPECT_EQ(window.Text("cmbPostCode"), "3101");
}

TEST_F(Suppliers, WhatIsRefusedStillCountsAsUnsaved)
{
    const Window window = Open().Type("txtName", "  ").Click("cmdAdd");
    EXPECT_EQ(ReadMessage(), "Please enter the name of the supplier.");
    window.Type("txtName", "Tip").Click("cmdAdd");
    EXPECT_EQ(ReadMessage(), "Please select the default Ledger account.");
    window.Pick("cmbNormalGLExpenseAccount", "Fuel").Click("cmdUpdate");
    EXPECT_EQ(ReadMessage(), "Please select a record to update.");
    window.Click("cmdRemove");
    EXPECT_EQ(ReadMessage(), "Please select a supplier to delete.");
    EXPECT_EQ(CountRows("Suppliers"), 1);

    AnswerNext(No);
    window.Click("cmdClose");
    EXPECT_EQ(LastQuestion(), "Close without saving changes?");
    EXPECT_TRUE(window.IsOpen());
}

TEST_F(Suppliers, TheRegisterComesBackInItsOtherLayoutAndGrowsWithItsDetails)
{
    Open().Grid("grdSuppliers").Select(0).Click("cmdClose");
    const Window window = Open();
    EXPECT_FALSE(window.IsShown("txtName"));
    const int compact = window.Get().width();
    EXPECT_EQ(window.Click("cmdMore").Text("cmdMore"), "Less...");
    EXPECT_GT(window.Get().width(), 2 * compact);
    EXPECT_EQ(window.Click("cmdMore").Get().width(), compact);
}

} // namespace
} // namespace duzo::accounts
