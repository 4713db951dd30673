#pragma once

#include <QString>

// Loading the program-wide values of Globals.h, and the settings that more than one subject reads.

namespace duzo {

/// From the per-user settings: the way of e-mailing, the printing format, the chooser, the diary's buttons.
void LoadUserSettings();
/// Stores the same four.
void SaveUserSettings();

/// From infOptions.
void LoadOptions();

/// gFSECode, gDivisionName and gTaxName, from the business's details.
void LoadBusinessDetails();

/// gDefaultEmployeeID and gDefaultServiceID. A business without any employee gets 'Default'.
void LoadDefaults();

bool HasFSECode();

// k1.ini in the program folder: the first-run mark and the backup settings.
QString ReadIni(const QString& section, const QString& key, const QString& otherwise = {});
void WriteIni(const QString& section, const QString& key, const QString& value);

} // namespace duzo
