#pragma once

#include "core/Keys.h"

#include <QString>

#include <vector>

namespace duzo::scheduling {

/// An active client's regular service that is due, within the horizon, on a day on which the client has
/// nothing in the diary; or that lacks a next visit or a frequency.
struct SchedulingProblem {
    ClientID client;
    QString status;
    QString name;
    QString address;
};

/// One for each such service, in order of the clients' names.
std::vector<SchedulingProblem> FindSchedulingProblems();

/// The user's choice of whether every start looks for them.
bool ChecksSchedulesAtStartUp();
void SetChecksSchedulesAtStartUp(bool check);

} // namespace duzo::scheduling
