#include "support/oldbook/OldBook.h"

#include "platform/system/Files.h"
#include "platform/system/Folders.h"

namespace duzo {
namespace {

/// Only the columns that the conversion reads.
constexpr std::array kTables{
    "tblTrailers (TrailerID, TrailerIdent)",
    "tblGeneralLedger (Ident, GL_Account_Name, GL_Account_Number, GL_Account_Type)",
    "tblGLTrans (GL_Number, Service_Name, Description, Amount, Date)",
    "tblMowingServices (Id, Service, Code, GL, Sequence, Regular)",
    "tblSupplier (Suplier_ID, Supplier_Name, Supplier_Address, Supplier_Suburb, [Supplier Postcode], "
    "Supplier_Phone, Supplier_Fax, Supplier_Email, [Supplier ABN Number], Supplier_Payment_Terms, "
    "Supplier_Normal_GL_No)",
    "tblPurchases (Supplier_Id, Description, Delivery_Date, Amount_Charged, Paymet_Medium, Docket_Number, "
    "Cheque_Number, Cheque_Reconciled, GL_Account1, GST_Carried)",
    "tblMyBanks (BankId, Description, [Account Code])",
    "tblBankings (Bank_Id, Banking_Date, Cash_Amount, Cheque_Amount)",
    "tblCorp (corpid, ClientID, CorpName, CorpContact, CorpAddress, [Corp Suburb], CorpPostcode, "
    "CorpPhone, CorpFax, CorpEmail, Corp_Bank_Name, Corp_Branch_Name, Corp_Bank_Acc_Name, Corp_Owing, "
    "Payment_Type, Statement_Type)",
    "tblClients (Ident, Corp_Name, Status, Client_Name, Given_Name, Family_Name, Unit, Number, Street, "
    "Suburb_Name, PostCode, Melway, Phone, Phone2, General_Notes, Normal_Job_Type, TrailerID, Std_Price, "
    "GST_Std_Price, Current_Frequency, Next_Job_Scheduled, Preferred_Day, Preferred_Time, "
    "[Scheduling_ Notes])",
    "tblDuzo (Code, Client_Name, Client_Number, TrailerCode, Job_Date, Time_Requested, Time_Est, Seq, "
    "Job_Notes, Job_Type_Code, Charged_Amount, GST_Charged_Amount, Job_Type_Code1, Charged_Amount1, "
    "GST_Charged_Amount1, Job_Type_Code2, Charged_Amount2, GST_Charged_Amount2)",
    "tblPayments (Client_Ident, Banking_Ident, Payment_Date, Owing, Cash_Received, [Cheque Number], "
    "Bank_Name, Branch_Name, Bank_Acc_Name)",
    "tblBanks (Bank_Name)",
    "tblFrequency (Days)",
    "tblPaymentTypes (PaymentType, Seq)",
    "tblMyCompany (Company_Title, Company_Name, Providor_NO, [Company_ Address], HO_FSE_Code, "
    "Company_Contact, Company_ACN, Company_BPN, Company_Phone, Company_Mobile, Company_email, "
    "Default_GST_Percent, Months_Scheduled)",
    "tblFraction (Fraction)",
};

QString PathInOldFolder(const QString& name)
{
    const QString folder = OlderProgramFolder();
    EnsureFolder(folder);
    return folder + '/' + name;
}

} // namespace

OldBook::OldBook(const QString& name) : mPath(PathInOldFolder(name)), mDatabase(mPath, Database::Mode::Create)
{
    Execute("PRAGMA synchronous = OFF");
    for (const char* table : kTables)
        Execute(std::string("CREATE TABLE ") + table);
}

void OldBook::Add(const std::string& tableAndColumns, const std::string& rows)
{
    Execute("INSERT INTO " + tableAndColumns + " VALUES " + rows);
}

} // namespace duzo
