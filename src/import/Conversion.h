#pragma once

#include "import/ConversionProgress.h"
#include "import/ForeignRows.h"
#include "import/IDMap.h"
#include "import/SourceDatabase.h"

namespace duzo::importing {

/// What the old business called itself.
struct CompanyNames {
    QString title;
    QString name;

    /// Both are filled in, so the owner has to choose.
    bool IsAmbiguous() const;
    /// The one that is not blank, if any.
    QString TheOneGiven() const;
};

/// One conversion of a Kestro's One database. Its steps empty most tables of the open database and fill them
/// from the old file; nothing is merged.
class Conversion {
public:
    /// Opens the old file, and throws a Refusal when it cannot be read or lacks a table.
    Conversion(const QString& oldDatabasePath, ConversionProgress::Listener showProgress);

    CompanyNames OldCompanyNames() const;

    /// Runs all steps in one transaction, and gives what had to be left out. To be called once.
    /// The database's version ends as 0, so that the next start upgrades the converted rows.
    QStringList Run(const QString& companyName);

private:
    using CopyRow = std::function<void(const Record& old)>;

    // Conversion.cpp

    /// The frame of a step: the caption, the new tables emptied, then row by row with the bar moving.
    void CopyTable(const SourceTable& table, const QString& caption, double share,
                   std::initializer_list<const char*> newTables, const CopyRow& copyRow);
    /// False, with the omission noted, when the row is refused.
    bool Attempt(const SourceTable& table, const Record& old, const CopyRow& copyRow);
    /// An old key that occurs twice is noted, and keeps its first row. `rows` is what the owner calls them.
    template <class ID>
    void Remember(IDMap<ID>& map, const char* rows, const Record& old, const char* keyColumn, ID id)
    {
        if (map.Has(old[keyColumn]))
            mOmissions.Note(QString("Two %1 have the %2 %3. Both were copied, and what refers to them now "
                                    "refers to the first.")
                                .arg(rows, keyColumn, old[keyColumn].Text()));
        else
            map.Set(old[keyColumn], id);
    }

    // ConversionOfLists.cpp
    void CopyTrailers();
    void CopyServices();
    void CopyBanks();
    void CopyFrequencies();
    void CopyPaymentMethods();
    void CopyList(const QString& oldTable, const QString& caption, const char* newTable,
                  const std::function<RowFields(const Record& old)>& fieldsOf);

    // ConversionOfAccounts.cpp
    void CopyGLAccounts();
    void CopyGLEntries();
    void CopySuppliers();
    void CopyPurchases();
    void CopyBankAccounts();
    void CopyBankings();
    void CopyPayments();

    // ConversionOfClients.cpp
    void CopyClients();
    void CopyCompany(const SourceTable& companies, const Record& company, const SourceTable& clients,
                     const std::vector<Record>& itsClients);
    /// Without a payer it pays for itself. Gives no key when the client is refused.
    ClientID CopyClients_CreateClient(ClientID payer, const SourceTable& clients, const Record& old);
    void CreateClientService(ClientID client, const Record& old);

    // ConversionOfDiary.cpp
    void CopyDiary();
    void CopyJob(const Record& old);

    // ConversionOfSettings.cpp
    TaxRate OldTaxRate() const;
    void CopyInfTables(const QString& companyName);

    ConversionProgress mProgress;
    SourceDatabase mOldConnection;
    Omissions mOmissions;

    IDMap<EmployeeID> mEmployeeIDs;
    IDMap<GLAccountID> mGLAccountIDs;
    IDMap<ServiceID> mServiceIDs;
    IDMap<QString> mServiceCodes;
    IDMap<SupplierID> mSupplierIDs;
    IDMap<BankAccountID> mBankAccountIDs;
    IDMap<ClientID> mBillingClientIDs; ///< by old company: the row that pays for it
    IDMap<ClientID> mClientIDs;
    EmployeeID mDefaultEmployeeID;
};

} // namespace duzo::importing
