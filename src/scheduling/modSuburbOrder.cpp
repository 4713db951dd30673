#include "scheduling/modSuburbOrder.h"

#include "core/Connection.h"

namespace duzo::scheduling {

std::vector<QString> SuburbOrder()
{
    return ExecuteSQL("SELECT Suburb_Name FROM Suburb_Position ORDER BY Position, rowid").List<QString>();
}

void SaveSuburbOrder(const std::vector<QString>& suburbs)
{
    Transaction transaction;
    int position = 0;
    for (const QString& suburb : suburbs)
        ExecuteSQL("UPDATE Suburb_Position SET Position = ?1 WHERE Suburb_Name = ?2 AND Position IS NOT ?1",
                   ++position, suburb);
    transaction.Commit();
}

void AcquireSuburbsFromClients()
{
    Transaction transaction;
    const RecordSet missing =
        ExecuteSQL("SELECT DISTINCT Suburb FROM Clients WHERE Suburb <> '' AND NOT EXISTS "
                   "(SELECT 1 FROM Suburb_Position WHERE Suburb_Name = Suburb) ORDER BY 1");
    for (const Record& suburb : missing)
        ExecuteSQL("INSERT INTO Suburb_Position (Suburb_Name, Position) "
                   "SELECT ?, IFNULL(MAX(Position) + 1, 0) FROM Suburb_Position",
                   suburb[0]);
    ExecuteSQL("DELETE FROM Suburb_Position WHERE Suburb_Name IS NULL OR "
               "Suburb_Name NOT IN (SELECT Suburb FROM Clients WHERE Suburb <> '')");
    transaction.Commit();
}

void RemoveSuburb(const QString& suburb)
{
    ExecuteSQL("DELETE FROM Suburb_Position WHERE Suburb_Name = ?", suburb);
}

} // namespace duzo::scheduling
