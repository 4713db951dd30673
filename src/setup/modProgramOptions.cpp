#include "setup/modProgramOptions.h"

#include "core/Connection.h"
#include "core/Globals.h"
#include "core/Options.h"
#include "core/modUpgrader.h"
#include "webservice/modServer.h"

namespace duzo::setup {
namespace {

void SaveBusinessOptions(const ProgramOptions& options)
{
    Transaction transaction;
    ExecuteSQL(
        "UPDATE infOptions SET GST_Percentage = ?, Days_To_Advance_Schedule = ?, Accounting_Method = ?, "
        "EnableLogging = ?, EnableXRV4WebServices = ?, CompactDatabaseBeforeUpload = ?, "
        "RecalculateClientAmtsOwingOnPrint = ?, Default_Email_Message = ?, AdobePath = ?, CCEmailAddress = ?",
        options.taxRate, options.daysAhead,
        options.accrual ? AccountingMethod::Accrual : AccountingMethod::Cash, options.logging,
        options.webServices, options.compactBeforeUpload, options.recalculateOnPrint,
        SQL(options.emailMessage), SQL(options.pdfReader), SQL(options.bccAddress));
    modUpgrader::SetDatabaseVersion(options.databaseVersion);
    // The column holds the number that was issued last.
    if (options.nextInvoiceNumber > 0)
        ExecuteSQL("UPDATE infSystem SET Invoice_Number = ?", options.nextInvoiceNumber - 1);
    transaction.Commit();
}

void SaveOwnSettings(const ProgramOptions& options)
{
    gEmailOption = options.emailByServer ? EmailOption::FranchiseServer : EmailOption::LocalMailClient;
    gInvoicePrintingFormat = options.invoicesAsPdf ? PrintingFormat::Pdf : PrintingFormat::Word;
    gShowDBSelection = options.showDatabaseChooser;
    gUseButtonsInDiary = options.buttonsInDiary;
    SaveUserSettings();
    SaveBillingNameFormat(options.nameFormat);
}

} // namespace

ProgramOptions ReadProgramOptions()
{
    LoadOptions();
    webservice::SetLogFile();
    return {
        .taxRate = gGSTRate,
        .accrual = gAccountingMethod == AccountingMethod::Accrual,
        .daysAhead = gDaysToAdvanceSchedule,
        .nextInvoiceNumber = GetFieldValue("infSystem.Invoice_Number").Integer() + 1,
        .databaseVersion = GetFieldValue("infSystem.Database_Version").As<std::optional<int>>(),
        .nameFormat = BillingNameFormat(),
        .emailByServer = gEmailOption == EmailOption::FranchiseServer,
        .bccAddress = gCCEmailAddress,
        .emailMessage = GetFieldValue("infOptions.Default_Email_Message").Text(),
        .invoicesAsPdf = gInvoicePrintingFormat != PrintingFormat::Word,
        .pdfReader = gAdobePath,
        .compactBeforeUpload = gCompactDatabaseBeforeUpload,
        .webServices = gEnableWebServices,
        .showDatabaseChooser = gShowDBSelection,
        .buttonsInDiary = gUseButtonsInDiary,
        .logging = gEnableLogging,
        .recalculateOnPrint = gRecalculateClientAmtsOwingOnPrint,
    };
}

void SaveProgramOptions(const ProgramOptions& options)
{
    SaveBusinessOptions(options);
    LoadOptions();
    webservice::SetLogFile();
    SaveOwnSettings(options);
}

} // namespace duzo::setup
