#pragma once

#include <QString>

#include <vector>

// The order of suburbs by which the diary can sort a day's rows.

namespace duzo::scheduling {

std::vector<QString> SuburbOrder();

/// Numbers the suburbs from 1, in the order given.
void SaveSuburbOrder(const std::vector<QString>& suburbs);

/// Puts the clients' suburbs that the order lacks at its end, and drops those that no client has.
void AcquireSuburbsFromClients();

/// The clients keep their suburb, and the other suburbs their numbers.
void RemoveSuburb(const QString& suburb);

} // namespace duzo::scheduling
