#include "scheduling/modRescheduling.h"

#include "core/Connection.h"
#include "platform/system/Clock.h"
#include "scheduling/modCrunchers.h"

namespace duzo::scheduling {

std::vector<ReschedulableService> ReschedulableServices(ClientID client)
{
    return ExecuteSQL(
               "SELECT Client_Service_ID, Frequency, Next_Visit, Service, Price, Status, Employee_Name "
               "FROM Client_Services LEFT JOIN Services USING (Service_ID) "
               "LEFT JOIN Employees USING (Employee_ID) WHERE Client_ID = ? ORDER BY Client_Service_ID",
               client)
        .Map([](const Record& row) {
            return ReschedulableService{
                .schedule = {row["Client_Service_ID"].As<ClientServiceID>(), row["Frequency"].As<int>(),
                             IfNull(row["Next_Visit"], Today())},
                .name = row["Service"].Text(),
                .price = row["Price"].Amount(),
                .jobType = row["Status"].Text(),
                .employee = row["Employee_Name"].Text(),
            };
        });
}

void RescheduleClient(ClientID client, const std::vector<ServiceSchedule>& schedules)
{
    Transaction transaction;
    for (const ServiceSchedule& schedule : schedules)
        RequireChange(
            ExecuteSQL("UPDATE Client_Services SET Next_Visit = ?, Frequency = ? WHERE Client_Service_ID = ?",
                       schedule.start, schedule.frequency, schedule.id));
    AdvanceScheduleForClient(client);
    transaction.Commit();
}

} // namespace duzo::scheduling
