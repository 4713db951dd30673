#include "platform/system/Settings.h"

#include "platform/system/Folders.h"

namespace duzo {

QSettings SettingsStore()
{
    return {SettingsFolder() + "/Kestro's Duzo.conf", QSettings::IniFormat};
}

} // namespace duzo
