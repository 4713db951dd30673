#include "core/Names.h"
#include "core/Tax.h"
#include "import/Conversion.h"
#include "platform/values/Text.h"

namespace duzo::importing {
namespace {

/// The Banking_ID of a payment that the older program has banked: no banking of ours, and not to be banked.
constexpr BankingID kBankedBeforeConversion(-1);

/// The old "cheque number" also names the way of paying.
QString PaymentMethodOf(const Value& chequeNumber)
{
    if (IsNumeric(chequeNumber) || SameText(chequeNumber.Text(), "CHEQUE"))
        return "CHEQUE";
    return SameText(chequeNumber.Text(), "BANKCARD") ? "BankCard" : "Cash";
}

} // namespace

void Conversion::CopyGLAccounts()
{
    const auto copy = [this](const Record& old) {
        const RowFields account{
            {"GL_Account_Name", old["GL_Account_Name"]},
            {"GL_Account_Number", old["GL_Account_Number"]},
            {"GL_Account_Type", old["GL_Account_Type"]},
        };
        // Of two accounts with one key, the later holds.
        mGLAccountIDs.Set(old["Ident"],
                          StoreRow("General_Ledger_Accounts", account).InsertedKey<GLAccountID>());
    };
    CopyTable(mOldConnection.Read("tblGeneralLedger"), "Copying GL accounts", 2, {"General_Ledger_Accounts"},
              copy);
}

// The entries get their payments and purchases from the upgrade at the next start.
void Conversion::CopyGLEntries()
{
    const auto copy = [this](const Record& old) {
        const RowFields entry{
            {"Employee_ID", mDefaultEmployeeID},
            {"GL_Account_ID", mGLAccountIDs.LookUpNewId(old["GL_Number"])},
            {"GL_Entry_Description", Trim(old["Service_Name"].Text() + " " + old["Description"].Text())},
            {"GL_Amount", old["Amount"]},
            {"Entry_Date", old["Date"]},
        };
        StoreRow("General_Ledger_Entries", entry);
    };
    CopyTable(mOldConnection.Read("tblGLTrans"), "Copying GL entries", 10, {"General_Ledger_Entries"}, copy);
}

void Conversion::CopySuppliers()
{
    const auto copy = [this](const Record& old) {
        const StreetAddress address = SplitAddress(old["Supplier_Address"].Text());
        const RowFields supplier{
            {"Supplier_Name", old["Supplier_Name"]},
            {"Street_Number", address.number},
            {"Street", address.street},
            {"Suburb", old["Supplier_Suburb"]},
            {"Post_Code", old["Supplier Postcode"]},
            {"Phone", old["Supplier_Phone"]},
            {"Fax", old["Supplier_Fax"]},
            {"Email", old["Supplier_Email"]},
            {"ABN", old["Supplier ABN Number"]},
            {"Payment_Type", old["Supplier_Payment_Terms"]},
            {"GL_Account_ID", NullIfNone(mGLAccountIDs.LookUpNewId(old["Supplier_Normal_GL_No"]))},
        };
        Remember(mSupplierIDs, "suppliers", old, "Suplier_ID",
                 StoreRow("Suppliers", supplier).InsertedKey<SupplierID>());
    };
    CopyTable(mOldConnection.Read("tblSupplier"), "Copying suppliers", 3, {"Suppliers"}, copy);
}

void Conversion::CopyPurchases()
{
    const auto copy = [this](const Record& old) {
        const RowFields purchase{
            {"Supplier_ID", mSupplierIDs.LookUpNewId(old["Supplier_Id"])},
            {"Employee_ID", mDefaultEmployeeID},
            {"Description", old["Description"]},
            {"Purchase_Date", old["Delivery_Date"]},
            {"Amount", old["Amount_Charged"]},
            {"Payment_Method", old["Paymet_Medium"]},
            {"Invoice_Number", Trim(old["Docket_Number"].Text())},
            {"Cheque_Number", old["Cheque_Number"]},
            {"Cheque_Reconciled", old["Cheque_Reconciled"]},
            {"GL_Account_ID", NullIfNone(mGLAccountIDs.LookUpNewId(old["GL_Account1"]))},
            {"GST_Included", old["GST_Carried"]},
        };
        StoreRow("Purchases", purchase);
    };
    CopyTable(mOldConnection.Read("tblPurchases"), "Copying purchases", 5, {"Purchases"}, copy);
}

void Conversion::CopyBankAccounts()
{
    const auto copy = [this](const Record& old) {
        const RowFields account{
            {"Bank_Account_Name", old["Description"]},
            {"Bank_Account_Number", old["Account Code"]},
        };
        Remember(mBankAccountIDs, "bank accounts", old, "BankId",
                 StoreRow("Bank_Accounts", account).InsertedKey<BankAccountID>());
    };
    CopyTable(mOldConnection.Read("tblMyBanks"), "Copying bank accounts", 1, {"Bank_Accounts"}, copy);
}

void Conversion::CopyBankings()
{
    const auto copy = [this](const Record& old) {
        const RowFields banking{
            {"Bank_Account_ID", NullIfNone(mBankAccountIDs.LookUpNewId(old["Bank_Id"]))},
            {"Banking_Date", old["Banking_Date"]},
            {"Cash_Banked", old["Cash_Amount"]},
            {"Total_Banked", AmountOf(old["Cash_Amount"]) + AmountOf(old["Cheque_Amount"])},
        };
        StoreRow("Bankings", banking);
    };
    CopyTable(mOldConnection.Read("tblBankings"), "Copying bankings", 1, {"Bankings"}, copy);
}

void Conversion::CopyPayments()
{
    IDMap<EmployeeID> employeesOfCompanies;
    for (const Record& row :
         mOldConnection.Execute("SELECT Corp_Name, MIN(TrailerID) FROM tblClients GROUP BY 1"))
        employeesOfCompanies.Set(row[0], mEmployeeIDs.LookUpNewId(row[1], mDefaultEmployeeID));
    const TaxRate rate = OldTaxRate();

    const auto copy = [&](const Record& old) {
        const Value& chequeNumber = old["Cheque Number"];
        const bool isBanked = WholeNumberOf(old["Banking_Ident"]) != 0;
        const RowFields payment{
            {"Client_ID", mBillingClientIDs.LookUpNewId(old["Client_Ident"])},
            {"Banking_ID", isBanked ? SQLValue(kBankedBeforeConversion) : Value()},
            {"Employee_ID", employeesOfCompanies.LookUpNewId(old["Client_Ident"], mDefaultEmployeeID)},
            {"Payment_Date", old["Payment_Date"]},
            {"Owing", old["Owing"]},
            {"Amount", old["Cash_Received"]},
            {"GST_Included", GSTComponent(AmountOf(old["Cash_Received"]), rate)},
            {"Payment_Method", PaymentMethodOf(chequeNumber)},
            {"Cheque_Number", IsNumeric(chequeNumber) ? chequeNumber : Value()},
            {"Bank", old["Bank_Name"]},
            {"Bank_Branch", old["Branch_Name"]},
            {"Bank_Account_Name", old["Bank_Acc_Name"]},
        };
        StoreRow("Payments", payment);
    };
    CopyTable(mOldConnection.Read("tblPayments"), "Copying payments", 10, {"Payments"}, copy);
}

} // namespace duzo::importing
