#include "core/Options.h"

#include "core/Connection.h"
#include "core/Tax.h"
#include "platform/system/Folders.h"
#include "platform/system/IniFile.h"
#include "platform/system/Settings.h"
#include "platform/values/Text.h"

namespace duzo {
namespace {

IniFile LocalSettings()
{
    return IniFile(ProgramFolder() + "/k1.ini");
}

} // namespace

void LoadUserSettings()
{
    gEmailOption = GetSetting("Email", "Email Option", EmailOption::FranchiseServer).toUpper();
    gInvoicePrintingFormat = GetSetting("Invoices", "Invoice Printing Format", PrintingFormat::Word);
    gShowDBSelection = GetFlagSetting("Form", "Show DB Selection", true);
    gUseButtonsInDiary = GetFlagSetting("Form", "Use Buttons In Diary", true);
}

void SaveUserSettings()
{
    SaveSetting("Email", "Email Option", gEmailOption);
    SaveSetting("Invoices", "Invoice Printing Format", gInvoicePrintingFormat);
    SaveFlagSetting("Form", "Show DB Selection", gShowDBSelection);
    SaveSetting("Form", "Use Buttons In Diary", gUseButtonsInDiary ? "True" : "False");
}

void LoadOptions()
{
    const Record options = ExecuteSQL("SELECT * FROM infOptions")[0];
    gGSTRate = options["GST_Percentage"].As<TaxRate>();
    gAccountingMethod = IfNull(options["Accounting_Method"], AccountingMethod::Cash);
    gDaysToAdvanceSchedule = options["Days_To_Advance_Schedule"].As<int>();
    gEnableLogging = options["EnableLogging"].Flag();
    gEnableWebServices = options["EnableXRV4WebServices"].Flag();
    gCompactDatabaseBeforeUpload = options["CompactDatabaseBeforeUpload"].Flag();
    gDatabaseUploaded = options["DatabaseUploaded"].Flag();
    gRecalculateClientAmtsOwingOnPrint = options["RecalculateClientAmtsOwingOnPrint"].Flag();
    gAdobePath = options["AdobePath"].Text();
    gCCEmailAddress = options["CCEmailAddress"].Text();
}

void LoadBusinessDetails()
{
    const Record details = ExecuteSQL(
        "SELECT FSE_Code, Division_Name FROM infPersonalDetails LEFT JOIN Divisions USING (Division_ID)")[0];
    const QString code = Trim(details["FSE_Code"].Text());
    gFSECode = code.isEmpty() ? kNoFSECode : code;
    gDivisionName = details["Division_Name"].Text();
    GetTaxName();
}

void LoadDefaults()
{
    gDefaultEmployeeID = ExecuteSQL("SELECT MIN(Employee_ID) FROM Employees").Scalar().As<EmployeeID>();
    if (!gDefaultEmployeeID)
        gDefaultEmployeeID =
            ExecuteSQL("INSERT INTO Employees (Employee_Name) VALUES ('Default')").InsertedKey<EmployeeID>();
    gDefaultServiceID =
        ExecuteSQL("SELECT MIN(Service_ID) FROM Services WHERE [Default]").Scalar().As<ServiceID>();
}

bool HasFSECode()
{
    return !Trim(gFSECode).isEmpty() && gFSECode != kNoFSECode;
}

QString ReadIni(const QString& section, const QString& key, const QString& otherwise)
{
    return LocalSettings().Read(section, key, otherwise);
}

void WriteIni(const QString& section, const QString& key, const QString& value)
{
    LocalSettings().Write(section, key, value);
}

} // namespace duzo
