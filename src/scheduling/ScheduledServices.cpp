#include "scheduling/ScheduledServices.h"

#include "core/Connection.h"
#include "core/Holidays.h"
#include "core/Statuses.h"
#include "platform/values/Text.h"

namespace duzo::scheduling {

bool ScheduledService::Repeats() const
{
    return SameText(jobType, JobType::Regular) && nextVisit.isValid() && line.frequency > 0;
}

QDate ScheduledService::FirstDueFrom(QDate day) const
{
    if (nextVisit >= day)
        return nextVisit;
    const qint64 step = line.frequency;
    QDate due = nextVisit.addDays((nextVisit.daysTo(day) + step - 1) / step * step);
    // Holidays can push the jobs of earlier dates as far as the day.
    while (due > nextVisit && NextNonHolidayDate(due.addDays(-step)) >= day)
        due = due.addDays(-step);
    return due;
}

std::vector<QDate> ScheduledService::DueDates(DateRange window) const
{
    std::vector<QDate> dates;
    if (Repeats()) {
        for (QDate due = FirstDueFrom(window.from); due <= window.to; due = due.addDays(line.frequency))
            dates.push_back(due);
    } else if (SameText(jobType, JobType::Casual) && nextVisit.isValid() && nextVisit <= window.to &&
               NextNonHolidayDate(nextVisit) >= window.from) {
        dates.push_back(nextVisit);
    }
    return dates;
}

ScheduledServices ServicesOf(ClientID client)
{
    const RecordSet rows =
        ExecuteSQL("SELECT own.Service_ID, Service_Code, own.Price, own.Notes, schedule.Frequency, "
                   "schedule.Client_Service_ID, schedule.Employee_ID, schedule.Status, schedule.Next_Visit "
                   "FROM Client_Services own "
                   "LEFT JOIN Services ON Services.Service_ID = own.Service_ID "
                   "LEFT JOIN Client_Services followed ON followed.Client_Service_ID = "
                   "own.Other_Schedule_Client_Service_ID "
                   "JOIN Client_Services schedule ON schedule.Client_Service_ID = "
                   "IFNULL(followed.Client_Service_ID, own.Client_Service_ID) "
                   "WHERE own.Client_ID = ? ORDER BY own.Client_Service_ID",
                   client);
    return rows.Map([](const Record& row) {
        return ScheduledService{
            .line = {.service = row["Service_ID"].As<ServiceID>(),
                     .code = row["Service_Code"].Text(),
                     .price = row["Price"].Amount(),
                     .notes = row["Notes"].Text(),
                     .frequency = row["Frequency"].As<int>()},
            .scheduleRow = row["Client_Service_ID"].As<ClientServiceID>(),
            .employee = row["Employee_ID"].As<EmployeeID>(),
            .jobType = row["Status"].Text(),
            .nextVisit = row["Next_Visit"].Date(),
        };
    });
}

} // namespace duzo::scheduling
