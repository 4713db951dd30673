#pragma once

#include "core/Keys.h"
#include "platform/values/ListItem.h"
#include "platform/values/Money.h"

#include <QDate>

// Quote appointments: the diary rows that say when a quote is to be given, and their service lines.
// Every change throws RecordGone when the appointment has been deleted.

namespace duzo::quotes {

struct Appointment {
    DiaryID id;
    ClientID client;
    QDate day;
    EmployeeID employee;
    QString notes;
    QString status;
};

std::optional<Appointment> FindAppointment(DiaryID appointment);

/// Writes what was edited since it was loaded, so that a change made meanwhile in the diary stays.
/// The lines and the totals are not touched.
void SaveAppointment(const Appointment& edited, const Appointment& loaded);

struct AppointmentLine {
    DiaryServiceID id; ///< none until it is saved
    ServiceID service;
    std::optional<Money> price = Money(); ///< tax included

    bool operator==(const AppointmentLine&) const = default;
};

/// In the order they were added.
std::vector<AppointmentLine> LinesOf(DiaryID appointment);

/// The services by their codes, in the order of their names.
ListItems ServiceCodeChoices();

/// Makes the description the codes of the lines, the total their sum, and the tax that of the total.
void RecalculateSummaries(DiaryID appointment);

// These recalculate the summaries too.

/// A stored line that is given no service keeps the one it has.
DiaryServiceID SaveAppointmentLine(DiaryID appointment, const AppointmentLine& line);
/// Adds a line of the default service, at no charge.
void AddExtraWork(DiaryID appointment);
void RemoveAppointmentLine(DiaryID appointment, DiaryServiceID line);

} // namespace duzo::quotes
