#pragma once

#include <QSettings>
#include <QString>

namespace duzo {

/// The per-user settings of "Kestro's Duzo": an ini file in the settings folder, or on Windows the program's
/// key of HKEY_CURRENT_USER\Software, with a key for each section. DUZO_SETTINGS_KEY names another key there.
QSettings SettingsStore();

QString GetSetting(const QString& section, const QString& key, const QString& otherwise = {});
/// Throws when the setting cannot be stored.
void SaveSetting(const QString& section, const QString& key, const QString& value);

/// A yes/no setting: "True" and any number but 0 read as yes.
bool GetFlagSetting(const QString& section, const QString& key, bool otherwise);
void SaveFlagSetting(const QString& section, const QString& key, bool value);

} // namespace duzo
