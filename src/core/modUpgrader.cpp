#include "core/modUpgrader.h"

#include "core/Connection.h"
#include "core/Schema.h"
#include "core/Statuses.h"

namespace duzo::modUpgrader {
namespace {

void CreateTable(Database& database, const schema::Table& table)
{
    std::string columns;
    for (const schema::Column& column : table.columns)
        columns += (columns.empty() ? "" : ", ") + column.Definition();
    database.Execute("CREATE TABLE " + table.name + " (" + columns + ") STRICT");
    if (!table.firstRows.empty())
        database.Execute("INSERT INTO " + table.name + " " + table.firstRows);
}

void CompleteTable(Database& database, const schema::Table& table)
{
    const auto columns =
        database.Execute("SELECT name FROM pragma_table_info(?)", table.name.c_str()).List<QString>();
    const QStringList present(columns.begin(), columns.end());
    if (present.empty())
        return CreateTable(database, table);
    // Names of columns, as of tables, are the same in any case.
    for (const schema::Column& column : table.columns) {
        if (!present.contains(QLatin1String(column.name.c_str()), Qt::CaseInsensitive))
            database.Execute("ALTER TABLE " + table.name + " ADD COLUMN " + column.Definition());
    }
}

/// The table whose rows the ledger entries of one type of account belong to.
struct LedgerSource {
    const char* accountType;
    std::string table;
    std::string key;
    std::string date;
};

/// Links each entry without a link to a row of its date and amount that has no entry yet.
void LinkLedgerEntries(const LedgerSource& source)
{
    const RecordSet entries =
        ExecuteSQL("SELECT GL_Entry_ID, Entry_Date, GL_Amount FROM General_Ledger_Entries "
                   "JOIN General_Ledger_Accounts USING (GL_Account_ID) WHERE GL_Account_Type = ? "
                   "AND IFNULL(Payment_ID, 0) = 0 AND IFNULL(Purchase_ID, 0) = 0 ORDER BY GL_Entry_ID",
                   source.accountType);
    const std::string findMatch =
        "SELECT " + source.key + " FROM " + source.table + " s WHERE " + source.date +
        " = ? AND Amount = ? AND NOT EXISTS (SELECT 1 FROM General_Ledger_Entries e "
        "WHERE e." +
        source.key + " = s." + source.key + ") ORDER BY 1 LIMIT 1";
    const std::string link = "UPDATE General_Ledger_Entries SET " + source.key + " = ? WHERE GL_Entry_ID = ?";
    for (const Record& entry : entries) {
        const Value match = ExecuteSQL(findMatch, entry["Entry_Date"], entry["GL_Amount"]).Scalar();
        if (!match.IsNull())
            ExecuteSQL(link, match, entry["GL_Entry_ID"]);
    }
}

void LinkLedger()
{
    LinkLedgerEntries({AccountType::Expense, "Purchases", "Purchase_ID", "Purchase_Date"});
    LinkLedgerEntries({AccountType::Revenue, "Payments", "Payment_ID", "Payment_Date"});
}

/// Gives each suburb without a place in the order one at its end, alphabetically.
void OrderSuburbs()
{
    const RecordSet suburbs =
        ExecuteSQL("SELECT DISTINCT UPPER(TRIM(Suburb)) FROM Clients WHERE TRIM(Suburb) <> '' ORDER BY 1");
    for (const Record& suburb : suburbs) {
        ExecuteSQL(
            "INSERT INTO Suburb_Position (Suburb_Name, Position) "
            "SELECT ?1, (SELECT IFNULL(MAX(Position) + 1, 0) FROM Suburb_Position) "
            "WHERE NOT EXISTS (SELECT 1 FROM Suburb_Position WHERE TRIM(Suburb_Name) = ?1 COLLATE NOCASE)",
            suburb[0]);
    }
}

void UpgradeToVersion(int version, const std::function<void()>& step)
{
    if (GetFieldValue("infSystem.Database_Version").Integer() >= version)
        return;
    Transaction transaction;
    step();
    SetDatabaseVersion(version);
    transaction.Commit();
}

} // namespace

void CompleteSchema(Database& database)
{
    DatabaseTransaction transaction(database);
    for (const schema::Table& table : schema::Tables()) {
        CompleteTable(database, table);
        if (table.HasOneRow() && database.Execute("SELECT 1 FROM " + table.name).empty())
            database.Execute("INSERT INTO " + table.name + " DEFAULT VALUES");
    }
    for (const schema::Index& index : schema::Indexes())
        database.Execute("CREATE INDEX IF NOT EXISTS " + index.name + " ON " + index.on);
    transaction.Commit();
}

void Initialize(const std::function<void()>& realignNextVisits)
{
    // The versions between these only added tables and columns, which CompleteSchema has made.
    UpgradeToVersion(27, LinkLedger);
    UpgradeToVersion(56, OrderSuburbs);
    UpgradeToVersion(schema::kVersion, realignNextVisits);
}

void SetDatabaseVersion(std::optional<std::int64_t> version)
{
    ExecuteSQL("UPDATE infSystem SET Database_Version = ?", version);
}

} // namespace duzo::modUpgrader
