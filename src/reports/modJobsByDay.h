#pragma once

#include "reports/modGrouping.h"

// What the jobs list and the list of overdue jobs share.

namespace duzo::reports {

/// The diary entries of a period with their clients, by day and name. `statuses` is a list for SQL's IN.
RecordSet EntriesByDay(DateRange period, const std::string& statuses);

/// Adds each day's heading, entries and total to the open table, and the grand total.
void AddEntriesByDay(Document& document, const RecordSet& entries,
                     const std::function<QStringList(const Record&)>& cellsOf);

} // namespace duzo::reports
