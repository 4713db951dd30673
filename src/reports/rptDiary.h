#pragma once

#include "core/PrintChoices.h"
#include "reports/modReport.h"

namespace duzo::reports {

/// The work sheet: the jobs and visits of a period, a section for each employee or for the one given.
/// It first brings the amounts owing that it shows up to date.
void PrintDiary(Report& report, DateRange period, EmployeeID employee, DiaryOrder order);

/// A diary status as the work sheet words it; nothing for one that it does not list.
QString GetStatusDesc(const QString& status);

} // namespace duzo::reports
