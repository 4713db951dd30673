#include "platform/system/Settings.h"

namespace duzo {

QSettings SettingsStore()
{
    const QString key = qEnvironmentVariable("DUZO_SETTINGS_KEY", "Kestro's Duzo");
    return {"HKEY_CURRENT_USER\\Software\\" + key, QSettings::NativeFormat};
}

} // namespace duzo
