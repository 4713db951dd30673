#pragma once

#include "support/book/Book.h"

// What the tests of scheduling put into a book and read from it. Today is Wednesday 12 March 2025.

namespace duzo::scheduling {

/// Gives the client a regular service at $55, done by the default employee.
ClientServiceID Book(ClientID client, ServiceID service, const QString& nextVisit, int frequency,
                     const ColumnValues& more = {});

/// For Book: the service keeps the dates of another.
inline ColumnValue Following(ClientServiceID main)
{
    return {"Other_Schedule_Client_Service_ID", main};
}

/// A holiday of that year only, loaded at once.
void AddHoliday(const QString& day);

/// The client's rows in order of date, each as "03-12 J MOW, EDG".
QStringList DiaryOf(ClientID client);

QDate NextVisitOf(ClientServiceID service);

/// No line is without its row, and the totals of each row with lines are their sums.
testing::AssertionResult LinesAreWhole();

} // namespace duzo::scheduling
