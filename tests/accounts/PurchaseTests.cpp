#include "AccountsTest.h"

namespace duzo::accounts {
namespace {

constexpr auto kMismatch =
    "This purchase record requires that the cost should match with the total amount of accounts.";

class PurchaseWindow : public PurchasesTest {
protected:
    static Window OpenNew() { return Menu("Financial", "Purchases made").Click("cmdAddPurchase"); }

    static Window OpenNewest()
    {
        return Menu("Financial", "Purchases made").Click("cmdShow").Grid("grdPurchases").DoubleClick(0);
    }

    static void EnterLine(const Window& purchase, const QString& account, const QString& amount)
    {
        purchase.Pick("cmbExpenseAccount", account);
        purchase.Enter("txtAccountAmount", amount);
    }

    static std::vector<QString> Lines()
    {
        return StoredRows("SELECT GL_Account_ID, GL_Amount / 100, GST_Included / 100, GL_Entry_Description, "
                          "date(Entry_Date) FROM General_Ledger_Entries");
    }
};

TEST_F(PurchaseWindow, ANewOneIsStoredWithEveryField)
{
    const Window purchase = OpenNew();
    EXPECT_EQ(purchase.Text("cmbPaymentMethod"), "CASH");
    EXPECT_FALSE(purchase.IsShown("txtChequeNumber"));
    purchase.Type("cmbSupplier", "g");
    purchase.Type("cmbItemPurchased", "Mower");
    purchase.Type("txtInvoiceNumber", " 123 ");
    purchase.Enter("txtCost", "12.4.95");
    EXPECT_EQ(purchase.Text("txtCost"), "$12.50");
    purchase.Pick("cmbPaymentMethod", "CHEQUE");
    purchase.Type("txtChequeNumber", "007");
    purchase.Type("txtNotes", "O'Neil's");
    purchase.Tick("chkCapital");
    EXPECT_EQ(purchase.Focused(), "txtSerialNumber");
    purchase.Type("txtSerialNumber", "S1");
    purchase.Type("txtModel", "M2");
    purchase.Type("txtDepreciation", "2.5");

    EXPECT_EQ(purchase.Click("cmdSaveOnly").Grid("grdPurchases").RowCount(), 1);
    EXPECT_THAT(
        StoredRows("SELECT Supplier_ID, Description, Purchase_Date, Amount, GST_Included, Invoice_Number, "
                   "Payment_Method, Cheque_Number, Notes, Capital, Serial_Number, Model, "
                   "Depreciation = 25 FROM Purchases"),
        ElementsAre("1|Mower|2025-03-12 00:00:00|125000|11400|123|CHEQUE|007|O'Neil's|1|S1|M2|1"));
}

TEST_F(PurchaseWindow, SavingAStoredOneUntouchedChangesNothing)
{
    AddPurchase("Mower", "2025-03-04 13:05:00", 110.0049_dollars,
                {{"GST_Included", 7_dollars},
                 {"Payment_Method", "Zip pay"},
                 {"Cheque_Number", "9"},
                 {"Cheque_Reconciled", true},
                 {"Capital", true},
                 {"Model", "M"},
                 {"Depreciation", 12.5}});
    const auto before = StoredRows("SELECT * FROM Purchases");

    const Window purchase = OpenNewest();
    EXPECT_EQ(purchase.Focused(), "cmbSupplier");
    EXPECT_TRUE(purchase.IsShown("txtModel"));
    purchase.Press(Qt::Key_Escape).CloseBox(); // the picker of methods
    purchase.Click("cmdSaveOnly");
    EXPECT_EQ(StoredRows("SELECT * FROM Purchases"), before);
}

TEST_F(PurchaseWindow, AStoredMethodIsCompletedAndThePickerReplacesIt)
{
    AddPurchase("Oil", "2025-03-04", 11_dollars, {{"Payment_Method", "chq"}});
    const Window purchase = OpenNewest();
    EXPECT_EQ(purchase.Text("cmbPaymentMethod"), "CHEQUE");
    EXPECT_TRUE(purchase.IsShown("txtChequeNumber"));

    const WindowGrid methods = purchase.Click("cmdShowPaymentMethods").Grid("fgPaymentMethod");
    methods.DoubleClick(methods.Find("Payment method", "EFT"));
    EXPECT_EQ(purchase.Text("cmbPaymentMethod"), "EFT");
    EXPECT_FALSE(purchase.IsShown("txtChequeNumber"));
}

TEST_F(PurchaseWindow, TheSupplierBringsItsItemsAndDefaults)
{
    for (const char* item : {"Petrol", "", "Oil", "petrol"})
        AddPurchase(item, "2025-01-04", 11_dollars);
    const Window purchase = OpenNew().Pick("cmbSupplier", "Garage");
    EXPECT_THAT(purchase.Items("cmbItemPurchased"), ElementsAre("Oil", "Petrol"));
    EXPECT_EQ(purchase.Text("cmbPaymentMethod"), "VISA");
    EXPECT_EQ(purchase.Text("cmbExpenseAccount"), "Fuel");
}

TEST_F(PurchaseWindow, PickingAnotherSupplierKeepsUnsavedEdits)
{
    InsertRow("Suppliers", {{"Supplier_Name", "Workshop"}, {"Payment_Type", "EFT"}});
    AddPurchase("Oil", "2025-03-04", 11_dollars);
    const Window purchase = OpenNewest();
    purchase.Enter("txtCost", "22");

    const Window suppliers = purchase.Click("cmdShowSuppliers");
    EXPECT_FALSE(suppliers.IsShown("txtName"));
    EXPECT_EQ(suppliers.Grid("grdSuppliers")->CurrentKey<SupplierID>(), garage);
    suppliers.Grid("grdSuppliers").DoubleClick(1);
    purchase.Click("cmdSaveOnly");
    EXPECT_THAT(StoredRows("SELECT Supplier_ID, Description, Amount / 100, Payment_Method FROM Purchases"),
                ElementsAre("2|Oil|2200|EFT"));
}

TEST_F(PurchaseWindow, LinesAreWrittenAtOnceAndFollowEachSave)
{
    const Window purchase = OpenNew().Pick("cmbSupplier", "Garage");
    const WindowGrid split = purchase.Grid("grdExpenseAccounts");
    purchase.Type("cmbItemPurchased", "Service");
    purchase.Enter("txtCost", "110");
    purchase.Click("cmdCopy").Click("cmdPast").Click("cmdAddExpenseAccount");
    EXPECT_THAT(Lines(), ElementsAre("1|11000|1000|Service|2025-03-12"));

    split.Select(0);
    EnterLine(purchase, "Repairs", "66");
    purchase.Click("cmdUpdateExpenseAccount");
    for (const char* amount : {"1", "44"}) {
        EnterLine(purchase, "Fuel", amount);
        purchase.Click("cmdAddExpenseAccount");
    }
    split.Select(1).Click("cmdRemoveExpenseAccount");
    EXPECT_THAT(split.Rows(), ElementsAre("Repairs | $66.00 | $6.00", "Fuel | $44.00 | $4.00"));
    EXPECT_EQ(purchase.Text("lblAccountTotals"), "Total = $110.00");

    purchase.Type("cmbItemPurchased", "Tune");
    purchase.EnterDate("dtpDatePurchased", "2025-03-01").Click("cmdSaveOnly");
    EXPECT_THAT(Lines(), ElementsAre("2|6600|600|Tune|2025-03-01", "1|4400|400|Tune|2025-03-01"));
    EXPECT_EQ(CountRows("Purchases"), 1);
}

TEST_F(PurchaseWindow, AnExemptOneCarriesNoTaxButStoredLinesKeepTheirs)
{
    AddLine(AddPurchase("Fee", "2025-03-04", 110_dollars, {{"Tax_Exempt", true}}), fuel, 55_dollars,
            5_dollars);
    const Window purchase = OpenNewest();
    EXPECT_EQ(purchase.Text("txtGST"), "$0.00");
    EnterLine(purchase, "Repairs", "55");
    purchase.Click("cmdAddExpenseAccount");
    EXPECT_THAT(purchase.Grid("grdExpenseAccounts").Column("GST inc."), ElementsAre("$5.00", "$0.00"));
    EXPECT_EQ(purchase.Tick("chkTaxExempt", false).Text("txtGST"), "$10.00");
}

TEST_F(PurchaseWindow, WhatIsMissingOrNoNumberIsRefused)
{
    const Window purchase = OpenNew().Click("cmdAddExpenseAccount");
    EXPECT_EQ(ReadMessage(), "Please select a supplier.");
    EXPECT_EQ(ReadMessage(), "An error has occured. Please check the purchase details and try again.");
    purchase.Pick("cmbSupplier", "Garage");
    for (const char* cost : {"0", "", "1-2"}) {
        purchase.Type("txtCost", cost).Click("cmdSaveOnly");
        EXPECT_EQ(ReadMessage(), "Please enter a valid amount.") << cost;
    }
    EXPECT_EQ(CountRows("Purchases"), 0);

    purchase.Type("txtCost", "-5").Click("cmdUpdateExpenseAccount");
    EXPECT_EQ(ReadMessage(), "Please select a record to update.");
    purchase.Click("cmdAddExpenseAccount");
    EXPECT_EQ(ReadMessage(), "Please select a Expense account.");
    for (const char* field : {"txtAccountAmount", "txtAccountGST"}) {
        purchase.Pick("cmbExpenseAccount", "Fuel").Type(field, "1-2").Click("cmdAddExpenseAccount");
        EXPECT_EQ(ReadMessage(), "Please enter a valid amount.") << field;
    }
    purchase.Click("cmdRemoveExpenseAccount");
    EXPECT_EQ(ReadMessage(), "Please select an account to remove.");
    EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(PurchaseWindow, CancelNeedsASplitThatAddsUpAndAsksAboutChanges)
{
    EXPECT_EQ(OpenNew().Click("cmdClose").Name(), "frmPurchasesList");

    AddLine(AddPurchase("Oil", "2025-03-04", 110_dollars), fuel, 109.99_dollars, 10_dollars);
    const Window purchase = OpenNewest().Click("cmdClose");
    EXPECT_EQ(ReadMessage(), kMismatch);
    purchase.Type("txtCost", "").Click("cmdClose");
    EXPECT_EQ(ReadMessage(), kMismatch);

    purchase.Type("txtCost", "109.99");
    AnswerNext(No);
    EXPECT_TRUE(purchase.Click("cmdClose").IsOpen());
    AnswerNext(Yes);
    EXPECT_EQ(purchase.Click("cmdClose").Name(), "frmPurchasesList");
    EXPECT_EQ(Stored("SELECT Amount FROM Purchases").Amount(), 110_dollars);
}

TEST_F(PurchaseWindow, AFailedSaveLeavesNoHalfPurchaseAndCanBeRepeated)
{
    const Window purchase = OpenNew().Pick("cmbSupplier", "Garage").Type("txtCost", "5");
    {
        const auto refusal = RefuseStatement("UPDATE ON Purchases");
        purchase.Click("cmdSaveOnly");
        EXPECT_NE(ReadError(), "");
        EXPECT_EQ(CountRows("Purchases"), 0);
    }
    purchase.Click("cmdSaveOnly");
    EXPECT_EQ(CountRows("Purchases"), 1);
}

} // namespace
} // namespace duzo::accounts
