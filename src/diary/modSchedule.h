#pragma once

#include "core/Keys.h"
#include "core/PrintChoices.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

// What the diary lists for a day or a range of days, and the order of its rows.

namespace duzo::diary {

struct ScheduleClient {
    ClientID id;
    ClientID payer;
    QString name;
    QString address; ///< the suburb first, as a round is planned
    QString phones;
    std::optional<int> suburbPosition;
    bool hasCancelled = false;
};

/// A job, a visit or a quote appointment.
struct ScheduleEntry {
    DiaryID id;
    std::shared_ptr<const ScheduleClient> client;
    EmployeeID employee;
    DateTime scheduled;
    std::int64_t sequence = 0;
    QString status;
    QString description;
    Money price;
    ServiceID firstService; ///< the lowest key among its lines
    PaymentID payment;
};

struct Schedule {
    /// Without those of cancelled clients from today on, which do count in what follows.
    std::vector<ScheduleEntry> entries;
    int jobCount = 0; ///< of the jobs that are not cancelled
    Money jobsAmount;
    bool lacksAnEmployee = false;
};

/// With no employee, everybody's. The sequence runs across the days of a range.
Schedule ScheduleFor(DateRange days, EmployeeID employee, DiaryOrder order);

/// Nothing when it, or its client, has been deleted.
std::optional<ScheduleEntry> FindScheduleEntry(DiaryID entry);

/// Numbers the rows from 1, in this order.
void SaveSequence(const std::vector<DiaryID>& entries);

} // namespace duzo::diary
