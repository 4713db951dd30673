#include "maintenance/modTransferredClients.h"

#include "core/Statuses.h"
#include "maintenance/modBackups.h"
#include "platform/sql/DatabaseFiles.h"

#include <QTemporaryDir>

namespace duzo::maintenance {
namespace {

void KeepOnlyTransferredClients(const QString& path)
{
    Database copy(path, Database::Mode::ReadWrite);
    DatabaseTransaction transaction(copy);
    for (const std::string table :
         {"Bankings", "Bank_Accounts", "Diary", "Diary_Services", "General_Ledger_Entries", "Invoices",
          "Invoice_Items", "Payments", "Purchases", "Quotes", "Quote_Services", "lstInvoicesToPrint",
          "lstClientsToPrint"})
        copy.Execute("DELETE FROM " + table);
    copy.Execute("DELETE FROM Clients WHERE Status IS NOT ?", ClientStatus::Transferred);
    copy.Execute(R"(DELETE FROM Client_Services
                    WHERE NOT EXISTS (SELECT 1 FROM Clients WHERE Client_ID = Client_Services.Client_ID))");
    // The restore window may list this file, and it must not pass there for the last full backup.
    Describe(copy, "Transferred clients only, created on " + MomentNowText() + ".");
    transaction.Commit();
}

} // namespace

void CreateDatabaseOfTransferred(const QString& target)
{
    RequireOtherThanLiveDatabase(target);
    // The full copy keeps away from the target's drive, which may be handed to somebody else.
    const QTemporaryDir workFolder;
    if (!workFolder.isValid())
        throw Failure("A temporary folder could not be created: " + workFolder.errorString());
    const QString copy = workFolder.filePath("Transferred.tmp");
    CopyLiveDatabase(copy);
    KeepOnlyTransferredClients(copy);
    CompactDatabaseFile(copy, target);
}

} // namespace duzo::maintenance
