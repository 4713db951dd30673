#pragma once

#include "core/PrintChoices.h"
#include "reports/modReport.h"

namespace duzo::reports {

// The clients of a group, one line for each of their services.

void PrintClientsListByStatus(Report& report, ClientGroup group);
void PrintClientsListBySuburb(Report& report, ClientGroup group);

} // namespace duzo::reports
