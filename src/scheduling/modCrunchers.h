#pragma once

#include "core/Keys.h"
#include "platform/sql/Database.h"

// The schedule generator: it turns the clients' services into dated rows of the diary. An active client
// gets jobs, a quote-only client appointments, each moved off any holiday. A service that stands in the
// diary on its day, under whatever status, is never placed again.

namespace duzo::scheduling {

enum class Generation {
    /// Removes nothing of an active or quote-only client, and does not bring back what was moved by hand.
    AddMissing,
    /// First removes the jobs and appointments still to do, hand-entered ones too, from the first day on.
    /// Those that are invoiced or paid stay, and so do visits.
    Rebuild,
};

/// The generator met a damaged database, and changed nothing. The user is offered the repair program.
class DamageFound : public DatabaseFailure {
public:
    explicit DamageFound(const DatabaseFailure& cause) : DatabaseFailure(cause) {}
};

/// Rebuilds one client's schedule from today on, and moves its past next visits forward.
void AdvanceScheduleForClient(ClientID client);
void AdvanceScheduleForClient(ClientID client, DateRange window, Generation generation);

/// Brings every client's schedule up to the horizon, today plus gDaysToAdvanceSchedule: AddMissing goes on
/// from where the last run ended, Rebuild starts again from today. Clients that have left lose their
/// future rows, but for those that are charged, invoiced or paid.
/// A client that fails does not stop the others: it is named in a Failure thrown once they are committed.
/// So call this outside any transaction. The next run then goes over the same days again.
void AdvanceScheduleGlobally(Generation generation);

/// The schema upgrade's step: moves past next visits along their series up to today, and schedules the
/// clients whose next visit is missing from the diary. It removes nothing, so it is safe to repeat.
void RealignNextVisits();

} // namespace duzo::scheduling
