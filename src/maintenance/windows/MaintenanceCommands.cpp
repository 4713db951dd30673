#include "maintenance/windows/MaintenanceCommands.h"

#include "core/Balances.h"
#include "core/modUpgrader.h"
#include "core/windows/ErrorReport.h"
#include "core/windows/Navigator.h"
#include "core/windows/frmStartUp.h"
#include "maintenance/modRecalculation.h"
#include "maintenance/modRecords.h"
#include "maintenance/modSortOut.h"
#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/system/Programs.h"
#include "platform/values/Formats.h"
#include "platform/values/Text.h"
#include "platform/widgets/Messages.h"
#include "webservice/modServer.h"

namespace duzo::maintenance {
namespace {

using webservice::LogActivity;

bool ConfirmWithBackupAdvice(const QString& question)
{
    return Confirm(
        "Please make sure you have a backup copy of your database before doing this as this may cause "
        "undesired result.\n\n" +
        question);
}

void RefreshOpenJobLists()
{
    Navigate().RefreshDiary();
    Navigate().RefreshClientJobs();
}

void UseNameFormat(NameFormat format, const QString& question, const QString& activity)
{
    if (!ConfirmWithBackupAdvice(
            "Please also note that this setting will be used when you click on the  -> button "
            "to update the Billing name in the Client screen.\n\n" +
            question))
        return;
    LogActivity(activity);
    ApplyNameFormat(format);
    RefreshOpenJobLists();
    Inform("Done.");
}

void RecalculateIfConfirmed(const QString& question, const QString& activity, void (*recalculate)())
{
    if (!Confirm(question))
        return;
    const BusyPointer busy;
    LogActivity(activity);
    recalculate();
    Inform("Re-calculation done.");
}

} // namespace

void SortOutDatabaseRecords()
{
    if (!ConfirmWithBackupAdvice("This will delete unnecessary records in your database \n"
                                 "(e.g. Payments and Purchases with 0.00 amount...)\n\nContinue?"))
        return;
    LogActivity("Sort out Database Records");
    {
        frmStartUp progress;
        SortOutRecords([&progress](int done, int total) { progress.Show(done, total); });
    }
    RefreshOpenJobLists();
    Inform("You might need to check the Payment and Purchase records if these records have corresponding GL "
           "entries. To check: \n\n"
           "For Payments, click on Financial -> Payments received -> Find old payment\n\n"
           "For Purchases, click on Financial -> Purchases -> Find old Purchases");
}

void DeletePreviousFinancialRecords()
{
    constexpr auto kActivity = "Delete Previous Financial Records";
    if (!ConfirmWithBackupAdvice("Are you sure you want to delete previous financial year records?\n"
                                 "(These records include Duzo, Payments, Invoices that definitely affect "
                                 "Amount Owing of clients.)"))
        return;
    LogActivity(kActivity);
    const auto days = Navigate().AskDateRange();
    if (!days || !Confirm("Are you really sure you want to delete records from " +
                          FormatShortDate(days->from) + " to " + FormatShortDate(days->to) + "?"))
        return;

    const BusyPointer busy;
    LogActivity(kActivity);
    DeleteFinancialRecords(*days);
    RefreshOpenJobLists();
    Inform("Done.\n\nYou might need to run the function re-calculate amount owing option.");
}

void UseFirstnameSurnameFormat()
{
    UseNameFormat(NameFormat::FirstnameSurname,
                  "Are you sure you want to update the Billing name of all your clients into the format "
                  "Firstname + Surname now?",
                  "Update Billing/Disply name fomrat (Firstname/Surname)");
}

void UseSurnameFirstnameFormat()
{
    UseNameFormat(NameFormat::SurnameFirstname,
                  "Are you sure you want to update the Billing name of all your clients into the format "
                  "Surname, Fisrtname now?",
                  "Update Billing/Disply name fomrat (Surname/FirstName)");
}

void SetDBVersion()
{
    if (!Confirm("Are you sure you want to reset your database version?", kProgramTitle) ||
        !Confirm("Please make sure that you have a backup copy of your database as this will make changes to "
                 "your database.\n\nContinue?",
                 kProgramTitle))
        return;
    const auto typed = AskForText({"Please enter DB Version", DatabaseVersionText(), "DB Version"});
    const std::int64_t version = ParseWholeNumber(typed.value_or(QString())).value_or(0);
    if (version == 0)
        return;

    LogActivity("Set DB Version");
    modUpgrader::SetDatabaseVersion(version);
    if (Confirm("You need to restart for the changes to take effect. \n\nRestart?", kProgramTitle))
        EndProgram();
}

void VerifyBudgets()
{
    const BusyPointer busy;
    Inform("All of the budgets have been verified. " + QString::number(RecalculateBudgets()) +
           " budget(s) were incorrect, and have been repaired.");
}

void RecalculateGSTComponent()
{
    RecalculateIfConfirmed("Are you sure you want to re-calculate and update the " + gTaxName +
                               " based on the formula : \n\n" + gTaxName + " = [Value With " + gTaxName +
                               " Included] * (Percentage / (1 + Percentage))",
                           "Recalculate GST Component", RecalculateTax);
}

void RecalculateAmountsOwing()
{
    RecalculateIfConfirmed(
        "Are you sure you want to re-calculate and update the Amount owing of clients based on "
        "the formula : \n\nAmount owing = Payments - Total amount of Duzo",
        "Recalculate Amount Owing of All Clients", RecomputeBilledClients);
}

void UpdateRevenueAccountIntoDefault()
{
    if (!ConfirmWithBackupAdvice(
            "Are you sure you want to update the Revenue Account of all your Payment records "
            "into its default GL Account?"))
        return;
    UpdateRevenueAccounts();
    Inform("Done.");
}

void StartEnroller()
{
    if (!StartSiblingProgram("Enroller"))
        Refuse("The Enroller cannot be found in " + ShownPath(InstallFolder()) + " .");
}

} // namespace duzo::maintenance
