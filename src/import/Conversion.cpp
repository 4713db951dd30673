#include "import/Conversion.h"

#include "core/modUpgrader.h"

namespace duzo::importing {
namespace {

const QStringList kRequiredTables{"tblTrailers", "tblGeneralLedger", "tblGLTrans", "tblMowingServices",
                                  "tblSupplier", "tblPurchases",     "tblMyBanks", "tblBankings",
                                  "tblCorp",     "tblClients",       "tblDuzo",    "tblPayments",
                                  "tblMyCompany"};
const QStringList kOptionalTables{"tblBanks", "tblFrequency", "tblPaymentTypes", "tblFraction"};

/// Making an index once is far quicker than keeping it up row by row. CompleteSchema makes them again.
void DropIndexes()
{
    for (const schema::Index& index : schema::Indexes())
        ExecuteSQL("DROP INDEX IF EXISTS " + index.name);
}

} // namespace

Conversion::Conversion(const QString& oldDatabasePath, ConversionProgress::Listener showProgress)
    : mProgress(std::move(showProgress)),
      mOldConnection(oldDatabasePath, kRequiredTables + kOptionalTables, [this] { mProgress.Show(); })
{
    mOldConnection.RequireTables(kRequiredTables, "a Kestro's One database");
}

// A step comes after those whose maps it reads.
QStringList Conversion::Run(const QString& companyName)
{
    Transaction transaction;
    DropIndexes();
    CopyTrailers();
    CopyGLAccounts();
    CopyGLEntries();
    CopyServices();
    CopySuppliers();
    CopyPurchases();
    CopyBankAccounts();
    CopyBankings();
    CopyClients();
    CopyDiary();
    CopyPayments();
    CopyBanks();
    CopyFrequencies();
    CopyPaymentMethods();
    CopyInfTables(companyName);
    modUpgrader::CompleteSchema(Connection());
    transaction.Commit();
    return mOmissions.Lines();
}

void Conversion::CopyTable(const SourceTable& table, const QString& caption, double share,
                           std::initializer_list<const char*> newTables, const CopyRow& copyRow)
{
    mProgress.BeginSubProgress(caption, share, table.rows.size());
    for (const char* newTable : newTables)
        ExecuteSQL(std::string("DELETE FROM ") + newTable);
    for (const Record& old : table.rows) {
        Attempt(table, old, copyRow);
        mProgress.IncrementSubProgress();
    }
}

bool Conversion::Attempt(const SourceTable& table, const Record& old, const CopyRow& copyRow)
{
    return mOmissions.Attempt([&] { copyRow(old); }, [&] { return table.Describe(old); });
}

} // namespace duzo::importing
