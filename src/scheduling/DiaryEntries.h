#pragma once

#include "core/Keys.h"
#include "platform/values/Dates.h"
#include "platform/values/Money.h"

// Diary rows and their service lines: finding, writing and removing them.

namespace duzo::scheduling {

/// None when the row has gone.
ClientID ClientOf(DiaryID entry);

/// Removes a job, visit or appointment with its service lines, and recomputes what its client owes.
/// A row that has gone already changes nothing.
void DeleteDiaryEntry(DiaryID entry);

/// Works the tax of the row's lines out again at the stored rate, unrounded, and makes their sum in cents
/// the row's tax. A row without lines keeps its tax.
void RecalculateDiaryGST(DiaryID entry);

/// Whether the client has a row of any kind and status on one of these days.
bool HasDiaryEntryIn(ClientID client, DateRange days);

/// Whether one of the client's rows, of any status, has a line of this service: on a day, from it on, or
/// on any day at all.
bool IsServiceScheduledForTheDay(ClientID client, ServiceID service, QDate day);
bool IsServiceScheduledFrom(ClientID client, ServiceID service, QDate day);
bool WasServiceEverScheduled(ClientID client, ServiceID service);

/// Whether a quote appointment of the client from this day on, whatever came of it, has the service.
bool IsServiceQuotedFrom(ClientID client, ServiceID service, QDate day);

// What follows is for the generator, which calls it inside its transaction.

struct ServiceLine {
    ServiceID service;
    QString code;
    Money price; ///< tax included
    QString notes;
    int frequency = 0;
};

/// The row of this client, employee, status and day, made at the end of the day's order when there is none.
/// A row that is invoiced or paid is passed over, since its amount must not change.
DiaryID SetUpDiaryEntryGetDiaryID(ClientID client, EmployeeID employee, const QString& status, QDate day);

/// Adds a line to the row, and its code, notes, price and tax to the row's own.
void SetUpDiaryServiceEntry(DiaryID entry, const ServiceLine& line);

/// Removes the jobs and appointments still to do from a day on, but for those that are invoiced or paid.
void RemovePlannedEntries(ClientID client, QDate from);

/// Removes the rows of every kind after a moment, but for those that are charged, invoiced or paid.
void RemoveUnchargedEntries(ClientID client, const DateTime& after);

} // namespace duzo::scheduling
