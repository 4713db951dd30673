#include "core/Schema.h"

#include "core/Statuses.h"

namespace duzo::schema {
namespace {

using enum Type;

constexpr auto kTermsOfTrade = "'Please forward payment of [AMOUNT] within 7 days to:'";

const char* StorageOf(Type type)
{
    switch (type) {
    case PrimaryKey:
        return "INTEGER PRIMARY KEY AUTOINCREMENT";
    case Link:
    case Integer:
    case Amount:
        return "INTEGER";
    case YesNo:
        return "INTEGER NOT NULL";
    case Real:
        return "REAL";
    case Rate:
    case Date:
        return "TEXT";
    case Text:
        break;
    }
    return "TEXT COLLATE NOCASE";
}

} // namespace

std::string Column::Definition() const
{
    const std::string quoted = '"' + name + '"';
    const std::string definition = quoted + " " + StorageOf(type);
    if (type == YesNo)
        return definition + " DEFAULT " + (initial.empty() ? "0" : initial) + " CHECK (" + quoted +
               " IN (0, 1))";
    return initial.empty() ? definition : definition + " DEFAULT " + initial;
}

// NOLINTNEXTLINE(readability-function-size): one list of data
const std::vector<Table>& Tables()
{
    // clang-format off
    static const std::vector<Table> tables{
        {"Clients", {
            {"Client_ID", PrimaryKey}, {"Billing_Client_ID", Link},
            {"Is_Billed_To", YesNo, "1"}, {"Status"}, {"Display_Name"}, {"First_Name"},
            {"Surname"}, {"Street_Number"}, {"Street"}, {"Suburb"}, {"Post_Code"}, {"Map"},
            {"Phone_1"}, {"Phone_2"}, {"Fax"}, {"Email"}, {"Notes"}, {"Private_Notes"},
            {"Statement_Type"}, {"Requires_Statement", YesNo}, {"Work_Cover_Number"},
            {"WorkCoverLabel"}, {"InvoiceWithOutstanding", YesNo},
            {"InvoiceWithNextJob", YesNo}, {"InvoiceWithUnpaidPastDuzo", YesNo},
            {"InvoiceWithTelNo", YesNo}, {"StatementWithPayments", YesNo},
            {"Account_Balance", Amount, "0"}, {"Previous_Billing_Balance", Amount},
            {"Debtor_Since", Date}, {"Quote_Date", Date}, {"Cancelled_Date", Date},
            {"Last_Payment_Method"}, {"Bank"}, {"Bank_Branch"}, {"Bank_Account_Name"}}},
        {"Client_Services", {
            {"Client_Service_ID", PrimaryKey}, {"Client_ID", Link}, {"Service_ID", Link},
            {"Employee_ID", Link}, {"Status"}, {"Price", Amount}, {"Frequency", Integer},
            {"Next_Visit", Date}, {"Other_Schedule_Client_Service_ID", Link}, {"Notes"},
            {"Estimated_Time", Integer}, {"Preferred_Day"}, {"Preferred_Time"}}},
        {"Diary", {
            {"Diary_ID", PrimaryKey}, {"Client_ID", Link}, {"Employee_ID", Link},
            {"Schedule_Date", Date}, {"Sequence", Integer, "0"}, {"Status"}, {"Description"},
            {"Notes"}, {"Total_Price", Amount, "0"}, {"Total_GST", Amount, "0"},
            {"Time_Requested", Date}, {"Estimated_Minutes", Integer, "0"}, {"Invoice_ID", Link},
            {"Payment_ID", Link}}},
        {"Diary_Services", {
            {"Diary_Service_ID", PrimaryKey}, {"Diary_ID", Link}, {"Service_ID", Link},
            {"Price", Amount}, {"GST", Amount}, {"Frequency", Integer}}},
        {"Invoices", {
            {"Invoice_ID", PrimaryKey}, {"Client_ID", Link}, {"Invoice_Number"},
            {"Generation_Date", Date}, {"From_Date", Date}, {"To_Date", Date}, {"Made_Out_To"},
            {"Done_For"}, {"Invoice_Description"}, {"Invoice_Notes"},
            {"Total_Amount", Amount, "0"}, {"Total_GST", Amount, "0"},
            {"Balance_Carried_Across", Amount}, {"Statement_Type"}, {"IsPaid", YesNo}}},
        {"Invoice_Items", {
            {"Invoice_Item_ID", PrimaryKey}, {"Invoice_ID", Link}, {"Item_Date", Date},
            {"Item_Amount", Amount}, {"Item_GST", Amount}}},
        {"Payments", {
            {"Payment_ID", PrimaryKey}, {"Client_ID", Link}, {"Diary_ID", Link},
            {"Employee_ID", Link}, {"Banking_ID", Link}, {"Payment_Date", Date},
            {"Amount", Amount}, {"Owing", Amount}, {"GST_Included", Amount},
            {"Tax_Exempt", YesNo}, {"Payment_Method"}, {"Cheque_Number"}, {"Reference_Number"},
            {"Bank"}, {"Bank_Branch"}, {"Bank_Account_Name"}, {"Description"}}},
        {"Quotes", {
            {"Quote_ID", PrimaryKey}, {"Client_ID", Link}, {"Quote_Date", Date}, {"Description"}}},
        {"Quote_Services", {
            {"Quote_Service_ID", PrimaryKey}, {"Quote_ID", Link}, {"Service_ID", Link},
            {"Price", Amount}, {"Notes"}}},
        {"Purchases", {
            {"Purchase_ID", PrimaryKey}, {"Supplier_ID", Link}, {"Employee_ID", Link},
            {"GL_Account_ID", Link}, {"Description"}, {"Purchase_Date", Date},
            {"Amount", Amount}, {"GST_Included", Amount}, {"Tax_Exempt", YesNo},
            {"Payment_Method"}, {"Invoice_Number"}, {"Cheque_Number"},
            {"Cheque_Reconciled", YesNo}, {"Notes"}, {"Capital", YesNo}, {"Serial_Number"},
            {"Model"}, {"Depreciation", Real}}},
        {"Suppliers", {
            {"Supplier_ID", PrimaryKey}, {"Supplier_Name"}, {"Contact_Name"}, {"Street_Number"},
            {"Street"}, {"Suburb"}, {"Post_Code"}, {"Phone"}, {"Fax"}, {"Email"}, {"ABN"},
            {"Payment_Type"}, {"GL_Account_ID", Link}}},
        {"General_Ledger_Accounts", {
            {"GL_Account_ID", PrimaryKey}, {"GL_Account_Name"}, {"GL_Account_Number"},
            {"GL_Account_Type"}, {"Budget_Amount", Amount}}},
        {"General_Ledger_Entries", {
            {"GL_Entry_ID", PrimaryKey}, {"GL_Account_ID", Link}, {"Payment_ID", Link},
            {"Purchase_ID", Link}, {"Budget_ID", Link}, {"Employee_ID", Link},
            {"GL_Entry_Description"}, {"GL_Amount", Amount}, {"GST_Included", Amount},
            {"Entry_Date", Date}}},
        {"Budget_Periods", {
            {"Budget_Period_ID", PrimaryKey}, {"Starting_Date", Date}, {"Ending_Date", Date}}},
        {"Budgets", {
            {"Budget_ID", PrimaryKey}, {"Budget_Period_ID", Link}, {"GL_Account_ID", Link},
            {"Actual", Amount}}},
        {"Bank_Accounts", {
            {"Bank_Account_ID", PrimaryKey}, {"Bank_Account_Name"}, {"Bank_Account_Number"}}},
        {"Bankings", {
            {"Banking_ID", PrimaryKey}, {"Bank_Account_ID", Link}, {"Banking_Date", Date},
            {"Cash_Banked", Amount}, {"Cash_Unbanked", Amount}, {"Total_Banked", Amount}}},
        {"Services", {
            {"Service_ID", PrimaryKey}, {"Service"}, {"Service_Code"},
            {"Default_GL_Account_ID", Link}, {"Sequence_Number", Integer}, {"Regular", YesNo},
            {"Default", YesNo}}},
        {"Employees", {
            {"Employee_ID", PrimaryKey}, {"Employee_Name"}},
            "(Employee_Name) VALUES ('Default')"},
        {"Divisions", {
            {"Division_ID", PrimaryKey}, {"Division_Name"}}},
        {"Countries", {
            {"Country_ID", PrimaryKey}, {"Country_Name"}, {"Registration_Name"}, {"Tax_Name"}},
            "(Country_Name, Registration_Name, Tax_Name) VALUES ('Australia', 'ABN:', 'GST'), ('New "
            "Zealand', 'GST:', 'GST'), ('Canada', 'GST:', 'GST'), ('United Kingdom', 'VAT No:', 'VAT')"},
        {"Holiday", {
            {"Hol_ID", PrimaryKey}, {"Hol_Date"}, {"Hol_Year", Integer},
            {"Hol_Recurring", YesNo}, {"Hol_Description"}},
            "(Hol_Date, Hol_Year, Hol_Recurring, Hol_Description) VALUES ('01/01', 0, 1, 'New Years "
            "Day'), ('25/12', 0, 1, 'Christmas Day')"},
        {"Suburb_Position", {
            {"Suburb_Name"}, {"Position", Integer}}},
        {"lstFrequencies", {
            {"Frequency_ID", PrimaryKey}, {"Frequency_Days", Integer, "0"}},
            "(Frequency_Days) VALUES (7), (14), (21), (28)"},
        {"lstPayment_Methods", {
            {"Payment_Method_ID", PrimaryKey}, {"Payment_Method"}, {"Sequence", Integer}},
            "(Payment_Method, Sequence) VALUES ('CASH', 1), ('CHEQUE', 2), ('EFT', 3), ('VISA', 4), "
            "('MASTER', 5), ('CREDIT', 6), ('BANK CARD', 7), ('DIRECT DEBIT', 8), ('ADJUSTMENT', 9), "
            "('CREDIT V', 10)"},
        {"lstBanks", {
            {"Bank_ID", PrimaryKey}, {"Bank"}}},
        {"lstInvoicesToPrint", {
            {"Invoice_ID", Link}, {"Next_Job_Date"}}},
        {"lstClientsToPrint", {
            {"Client_ID", Link}}},
        {"infSystem", {
            {"Database_Version", Integer, std::to_string(kVersion)},
            {"Invoice_Number", Integer, "0"}, {"Last_Schedule_Ending", Date},
            {"Last_Monthly_Invoice_Ending", Date}, {"Financial_Year_Starting", Date},
            {"Backup_Description"}, {"Done_Initial_Setup", YesNo}}},
        {"infOptions", {
            {"GST_Percentage", Rate, "'0.1'"}, {"Accounting_Method", Text, "'Cash'"},
            {"Days_To_Advance_Schedule", Integer, "90"}, {"Monthly_Invoices_Reminder", Date},
            {"Manage_Multiple_Employees", YesNo}, {"EnableLogging", YesNo},
            {"EnableXRV4WebServices", YesNo, "1"}, {"CompactDatabaseBeforeUpload", YesNo, "1"},
            {"DatabaseUploaded", YesNo}, {"RecalculateClientAmtsOwingOnPrint", YesNo},
            {"AdobePath"}, {"CCEmailAddress"}, {"Default_Email_Message"}, {"Invoice_Notes"},
            {"TermsOfTrade", Text, kTermsOfTrade}}},
        {"infPersonalDetails", {
            {"FSE_Code"}, {"Company_Name"}, {"First_Name"}, {"Surname"}, {"Street_Number"},
            {"Street"}, {"Suburb"}, {"Post_Code"}, {"Phone_1"}, {"Phone_2"}, {"Fax"}, {"Email"},
            {"Provider"}, {"ACN"}, {"ABN"}, {"Account_Name"}, {"BSB_Account_Number"},
            {"Country_ID", Link, "1"}, {"Division_ID", Link}}},
    };
    // clang-format on
    return tables;
}

const std::vector<Index>& Indexes()
{
    // Most links are NULL most of the time. Leaving those rows out keeps "IS NULL" from choosing the index.
    static const std::vector<Index> indexes{
        {"ClientsByPayer", "Clients (Billing_Client_ID)"},
        {"ClientServicesByClient", "Client_Services (Client_ID)"},
        {"DiaryByClient", "Diary (Client_ID, Schedule_Date, Status)"},
        // These two hold all that a balance needs, so that no job row is read for one.
        {"ChargesByClient", "Diary (Client_ID, Total_Price) WHERE " + kAddsToABalance},
        {"UnpaidJobsByClient", "Diary (Client_ID, Schedule_Date, Status) WHERE " + kIsUnpaidJob},
        {"DiaryByDay", "Diary (Schedule_Date, Sequence)"},
        {"DiaryByInvoice", "Diary (Invoice_ID) WHERE Invoice_ID IS NOT NULL"},
        {"DiaryByPayment", "Diary (Payment_ID) WHERE Payment_ID IS NOT NULL"},
        {"DiaryServicesByJob", "Diary_Services (Diary_ID, Service_ID)"},
        {"InvoicesByClient", "Invoices (Client_ID, Generation_Date)"},
        {"InvoicesByDay", "Invoices (Generation_Date)"},
        {"InvoicesByNotes", "Invoices (Invoice_Notes) WHERE Invoice_Notes <> ''"},
        {"InvoiceItemsByInvoice", "Invoice_Items (Invoice_ID)"},
        {"PaymentsByClient", "Payments (Client_ID, Payment_Date, Amount)"},
        {"PaymentsByDay", "Payments (Payment_Date)"},
        {"PaymentsByBanking", "Payments (Banking_ID)"},
        {"ExemptPayments", "Payments (Payment_ID) WHERE Tax_Exempt"},
        {"QuotesByClient", "Quotes (Client_ID)"},
        {"QuoteServicesByQuote", "Quote_Services (Quote_ID)"},
        {"PurchasesByDay", "Purchases (Purchase_Date)"},
        {"PurchasesBySupplier", "Purchases (Supplier_ID)"},
        {"LedgerByPayment", "General_Ledger_Entries (Payment_ID) WHERE Payment_ID IS NOT NULL"},
        {"LedgerByPurchase", "General_Ledger_Entries (Purchase_ID) WHERE Purchase_ID IS NOT NULL"},
        {"LedgerByDay", "General_Ledger_Entries (Entry_Date)"},
        {"SuburbsByName", "Suburb_Position (Suburb_Name)"},
    };
    return indexes;
}

} // namespace duzo::schema
