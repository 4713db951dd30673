#pragma once

#include "scheduling/DiaryEntries.h"

namespace duzo::scheduling {

/// A client's service as the generator sees it. One that follows another keeps its own price, code and
/// notes, and takes the rest from the row that it follows.
struct ScheduledService {
    ServiceLine line;
    ClientServiceID scheduleRow; ///< the row whose dates these are
    EmployeeID employee;
    QString jobType;
    QDate nextVisit;

    // A due date is a day of the series, which a holiday never shifts. Only its job is moved.

    /// Regular, with a next visit and a frequency above 0.
    bool Repeats() const;
    /// Of a service that repeats: the first due date whose job falls on this day or later.
    QDate FirstDueFrom(QDate day) const;
    /// The due dates up to the window's end whose jobs fall on its first day or later.
    std::vector<QDate> DueDates(DateRange window) const;
};

using ScheduledServices = std::vector<ScheduledService>;

/// In the order in which they were added.
ScheduledServices ServicesOf(ClientID client);

} // namespace duzo::scheduling
