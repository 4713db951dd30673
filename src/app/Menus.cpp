#include "app/Menus.h"

#include "accounts/windows/dlgExpenses.h"
#include "accounts/windows/frmBanking.h"
#include "accounts/windows/frmChequeReconciliation.h"
#include "accounts/windows/frmPurchasesList.h"
#include "accounts/windows/frmSuppliers.h"
#include "billing/windows/dlgDebtorsOptions.h"
#include "billing/windows/dlgInvoiceList.h"
#include "billing/windows/frmDebtors.h"
#include "billing/windows/frmInvoicesList.h"
#include "billing/windows/frmPaymentsList.h"
#include "clients/windows/dlgClients.h"
#include "clients/windows/dlgDatesWithEmployee.h"
#include "clients/windows/dlgFromDate.h"
#include "clients/windows/frmClientList.h"
#include "clients/windows/frmClients.h"
#include "core/Globals.h"
#include "core/windows/Navigator.h"
#include "diary/windows/frmDiary.h"
#include "diary/windows/frmDuzoAndPaymentChecker.h"
#include "diary/windows/frmDuzoList.h"
#include "import/windows/frmConvK12RK1.h"
#include "import/windows/frmCopyFromXRV.h"
#include "import/windows/frmInitialSetup_ClientDetails.h"
#include "import/windows/frmInitialSetup_Schedules.h"
#include "maintenance/windows/MaintenanceCommands.h"
#include "maintenance/windows/UploadCommand.h"
#include "maintenance/windows/frmAutomaticBackupSystem.h"
#include "maintenance/windows/frmCreateCustomBackup.h"
#include "maintenance/windows/frmCreateDBOfTransferred.h"
#include "maintenance/windows/frmRestoreBackup.h"
#include "quotes/windows/frmCreateAQuote.h"
#include "reports/windows/dlgDateWithClients.h"
#include "reports/windows/dlgDates.h"
#include "scheduling/windows/frmHoliday.h"
#include "scheduling/windows/frmListOfClientsWithSchedulingProblem.h"
#include "scheduling/windows/frmReschedule.h"
#include "scheduling/windows/frmVisitFrequencies.h"
#include "setup/windows/frmBankAccounts.h"
#include "setup/windows/frmBanks.h"
#include "setup/windows/frmBusinessDetails.h"
#include "setup/windows/frmCountries.h"
#include "setup/windows/frmEmployees.h"
#include "setup/windows/frmGeneralLedgerAccounts.h"
#include "setup/windows/frmMiscellaneousSettings.h"
#include "setup/windows/frmPaymentMethods.h"
#include "setup/windows/frmServices.h"
#include "webservice/windows/ServerCommands.h"
#include "webservice/windows/frmEmailingServices.h"

namespace duzo {
namespace {

const MenuItem kSeparator;

MenuItem Menu(const QString& caption, std::vector<MenuItem> items)
{
    return {.caption = caption, .items = std::move(items)};
}

MenuItem SwitchedOff(MenuItem item)
{
    item.isEnabled = [] { return false; };
    return item;
}

// clang-format off

MenuItem FileMenu()
{
    return Menu("F&ile", {
        {"E&xit", "mnuExit", [] { Navigate().CloseMainWindow(); }},
    });
}

MenuItem ClientsMenu()
{
    return Menu("&Clients", {
        {"&Clients...", "mnuClients", clients::frmClientList::ShowYourself, "Find Client"},
        {"&Add client...", "mnuAddClient", clients::frmClients::AddClient},
        {"Quotes", "mnuQuotes", quotes::frmCreateAQuote::ShowYourself, "Create Quote"},
    });
}

MenuItem DiaryCommand()
{
    return {"&Diary...", "mnuDiary", diary::frmDiary::ShowYourself, "Diary"};
}

MenuItem FinancialMenu()
{
    return Menu("&Financial", {
        {"Invoices, Statements, && Reminders", "mnuInvoicesList",
            [] { billing::frmInvoicesList::ShowYourself(billing::InvoiceFilter::All); },
            "Invoice, Statements and Reminders"},
        {"Payments received", "mnuPaymentsList", billing::frmPaymentsList::ShowYourself},
        {"Debtors/Creditors", "mnuDebtors", billing::frmDebtors::ShowYourself},
        {"Duzo", "mnuDuzo", diary::frmDuzoList::ShowYourself},
        kSeparator,
        {"Banking", "mnuBanking", accounts::frmBanking::ShowYourself},
        {"Che&que reconciliation", "mnuChequeReconciliation", accounts::frmChequeReconciliation::ShowYourself},
        {"Purchases made", "mnuPurchasesList", accounts::frmPurchasesList::ShowYourself},
        {"Suppliers", "mnuFinancialSuppliers", accounts::frmSuppliers::ShowYourself, "Suppliers"},
    });
}

MenuItem ReportsMenu()
{
    return Menu("&Reports", {
        {"Clients", "mnuReportsClients", clients::dlgClients::ShowClientsReport, "Client Report"},
        {"Duzo summary", "mnuReportsWorkSummary", clients::dlgDatesWithEmployee::ShowWorkSummary, "Duzo Summary"},
        {"Overdue jobs", "mnuReportsOverdueDuzo", clients::dlgFromDate::ShowOverdueDuzo, "Overdue Duzo"},
        {"Duzo list", "mnuReportsDuzoList", reports::dlgDates::ShowDuzoList, "Duzo List"},
        {"Work done for clients", "mnuWorkDoneForClient", reports::dlgDateWithClients::ShowWorkDone, "Work Done For Clients"},
        kSeparator,
        Menu("Profit and loss", {
            {"With {tax}", "mnuProfitLoss", reports::dlgDates::ShowProfitLoss, "Profit And Loss With GST"},
            {"Without {tax}", "mnuProfitLossWithoutGST", reports::dlgDates::ShowProfitLossWithoutGST,
                "Profit And Loss Without GST"},
        }),
        {"{tax}", "mnuGSTReport", reports::dlgDates::ShowGSTReport, "GST Report"},
        {"Payments received", "mnuPaymentsReceived", reports::dlgDateWithClients::ShowPaymentsReceived,
            "Payments Received"},
        {"Invoice list", "mnuInvoiceList", billing::dlgInvoiceList::ShowYourself, "Invoice List"},
        {"Purchases made", "mnuPurchasesReport", accounts::dlgExpenses::ShowYourself},
        {"Debtors/Creditors", "mnuDebtorsReport", billing::dlgDebtorsOptions::ShowYourself},
        kSeparator,
        {"Send Documents", "mnuSendDocuments", webservice::frmEmailingServices::ShowYourself, "Send Documents"},
    });
}

MenuItem BackupMenu()
{
    using namespace maintenance;
    return Menu("Backup", {
        {"Create custom backup", "mnuCreateCustomBackup", frmCreateCustomBackup::ShowYourself, "Create Custom Backup"},
        {"Automatic backups", "mnuAutomaticBackups", frmAutomaticBackupSystem::ShowYourself, "Automatic Backups"},
        {"Restore backup", "mnuRestoreBackup", frmRestoreBackup::ShowYourself, "Restore Backup"},
    });
}

MenuItem NameFormatMenu()
{
    return Menu("Update Billing Name/Display Name into", {
        {"(Firstname Surname) format", "mnuFirstnameSurnameFormat", maintenance::UseFirstnameSurnameFormat},
        {"(Surname, Firstname) format", "mnuSurnameFirstnameFormat", maintenance::UseSurnameFirstnameFormat},
    });
}

MenuItem DataEditingMenu()
{
    return Menu("Data editing", {
        {"Fix client details", "mnuFixClientDetails", importing::frmInitialSetup_ClientDetails::ShowYourself},
        {"Schedule clients", "mnuScheduleClients", importing::frmInitialSetup_Schedules::ShowYourself},
    });
}

MenuItem ImportMenu()
{
    return Menu("Import data from somewhere", {
        {"Import from Kestro's One", "mnuFunctionsImportFromKestrosOne", importing::frmConvK12RK1::DoYourStuff},
    });
}

MenuItem FunctionsMenu()
{
    return Menu("Fu&nctions", {
        BackupMenu(),
        DataEditingMenu(),
        SwitchedOff(ImportMenu()),
        {"Reschedule", "mnuReschedule", scheduling::frmReschedule::ShowYourself, "Reschedule"},
        {"List of clients with job scheduling problem", "mnuSchedulingProblems",
            [] { scheduling::frmListOfClientsWithSchedulingProblem::CheckClientSchedules(true); },
            "List Of Clients With Job Scheduling Problem"},
        {"Client's Duzo and Payments", "mnuDuzoAndPayments", diary::frmDuzoAndPaymentChecker::ShowYourself,
            "Clients Duzo and Payments"},
        kSeparator,
        {"Re-calculate Amount Owing of all Clients", "mnuRecomputeAmountOwing", maintenance::RecalculateAmountsOwing},
        {"Recalculate {tax} component", "mnuRecalculateGSTComponent", maintenance::RecalculateGSTComponent},
        SwitchedOff({"Recalculate budgets", "mnuFunctionsRecalculateBudgets", maintenance::VerifyBudgets}),
        SwitchedOff({"Update Revenue Account of Payments into its default", "mnuUpdateRevenueAccountIntoDefault",
            maintenance::UpdateRevenueAccountIntoDefault}),
        NameFormatMenu(),
        kSeparator,
        {"Sort-out database records", "mnuSortoutDatabaseRecords", maintenance::SortOutDatabaseRecords},
        {"Delete previous financial year records", "mnuDeletePreviousFinancialRecords",
            maintenance::DeletePreviousFinancialRecords},
        {"Create new database of all transferred clients", "mnuCreateDBOfTransferred",
            maintenance::frmCreateDBOfTransferred::ShowYourself, "Create new database of all transferred clients"},
        {"Set db version", "mnuSetDBVersion", maintenance::SetDBVersion},
        {"Register Components", "mnuEnroller", maintenance::StartEnroller, "Register Components"},
        kSeparator,
        {"Download data from Kestro's Online...", "mnuDownloadFromXRV", importing::frmCopyFromXRV::ShowYourself},
        {.caption = "Upload database to XRV4 Server", .name = "mnuUploadDatabase",
            .command = maintenance::UploadDatabase, .isEnabled = [] { return gServerConnected; }},
        {"Reconnect to Internet", "mnuReconnect", webservice::ReconnectToInternet},
    });
}

MenuItem SetupMenu()
{
    using namespace setup;
    return Menu("&Setup", {
        {"Business details", "mnuBusinessDetails", frmBusinessDetails::ShowYourself, "Setup Business Details"},
        {"Services", "mnuServices", frmServices::ShowYourself, "Setup Services"},
        {"Employees", "mnuEmployees", frmEmployees::ShowYourself, "Setup Employees"},
        kSeparator,
        Menu("Financial settings", {
            {"General Ledger Accounts", "mnuGeneralLedgerAccounts", frmGeneralLedgerAccounts::ShowYourself,
                "Setup General Ledger Accounts"},
            {"Bank accounts", "mnuBankAccounts", frmBankAccounts::ShowYourself, "Setup Bank Accounts"},
        }),
        Menu("Miscellaneous lists", {
            {"Schedule frequencies", "mnuVisitFrequencies", scheduling::frmVisitFrequencies::ShowYourself},
            {"Holiday", "mnuHoliday", scheduling::frmHoliday::ShowYourself},
            {"Payment methods", "mnuPaymentMethods", [] { frmPaymentMethods::ShowYourself({}); }},
            {"Banks to list", "mnuBanks", frmBanks::ShowYourself},
            {"Countries", "mnuCountries", frmCountries::ShowYourself},
        }),
        kSeparator,
        {"Miscellaneous settings", "mnuMiscellaneousSettings", frmMiscellaneousSettings::ShowYourself},
    });
}

// clang-format on

} // namespace

const std::vector<MenuItem>& Menus()
{
    static const std::vector<MenuItem> menus{
        FileMenu(),    ClientsMenu(),   DiaryCommand(), FinancialMenu(),
        ReportsMenu(), FunctionsMenu(), SetupMenu(),
    };
    return menus;
}

} // namespace duzo
