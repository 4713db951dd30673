#pragma once

#include <QString>

// The copies that are made when the program exits, and their settings in k1.ini.

namespace duzo::maintenance {

enum class AutomaticBackup { Custom, Daily, Weekly, Monthly };

/// A setting that cannot be understood counts as on.
bool IsSwitchedOn(AutomaticBackup backup);
void SwitchBackup(AutomaticBackup backup, bool on);

/// Where the custom copy goes: the folder chosen last, or else the program folder's Archive.
QString ExitBackupFolder();
/// That copy's path: a new one every minute.
QString ExitBackupFile();

// These rotate through their files in the program folder's Archive. One that fails stays due.

/// One file for each day of the week, refreshed every time.
void MakeDailyBackup();
/// One file for each week of the month: once a week, and every time on a Monday.
void MakeWeeklyBackupIfDue();
/// One file for each month of the year: once a month.
void MakeMonthlyBackupIfDue();

} // namespace duzo::maintenance
