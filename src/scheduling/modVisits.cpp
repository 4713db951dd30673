#include "scheduling/modVisits.h"

#include "core/Connection.h"

namespace duzo::scheduling {

std::optional<Visit> FindVisit(DiaryID visit)
{
    const auto found = ExecuteSQL("SELECT * FROM Diary WHERE Diary_ID = ?", visit).First();
    if (!found)
        return std::nullopt;
    const Record& row = *found;
    return Visit{
        .id = visit,
        .client = row["Client_ID"].As<ClientID>(),
        .employee = row["Employee_ID"].As<EmployeeID>(),
        .day = row["Schedule_Date"].Date(),
        .purpose = row["Description"].Text(),
        .notes = row["Notes"].Text(),
        .status = row["Status"].Text(),
    };
}

void SaveVisit(const Visit& visit)
{
    Transaction transaction;
    const DiaryID id =
        visit.id ? visit.id : ExecuteSQL("INSERT INTO Diary DEFAULT VALUES").InsertedKey<DiaryID>();
    RequireChange(ExecuteSQL("UPDATE Diary SET Client_ID = ?, Employee_ID = ?, Description = ?, "
                             "Schedule_Date = ?, Status = ?, Notes = ? WHERE Diary_ID = ?",
                             visit.client, visit.employee, visit.purpose, visit.day, visit.status,
                             visit.notes, id));
    transaction.Commit();
}

} // namespace duzo::scheduling
