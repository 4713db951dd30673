#include "platform/system/Settings.h"

namespace duzo {

QSettings SettingsStore()
{
    const QString chosen = qEnvironmentVariable("DUZO_SETTINGS_KEY");
    const QString key = chosen.isEmpty() ? "Kestro's Duzo" : chosen;
    return {"HKEY_CURRENT_USER\\Software\\" + key, QSettings::NativeFormat};
}

} // namespace duzo
