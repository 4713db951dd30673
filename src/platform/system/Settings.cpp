#include "platform/system/Settings.h"

#include "platform/values/Failure.h"
#include "platform/values/Text.h"

namespace duzo {

QString GetSetting(const QString& section, const QString& key, const QString& otherwise)
{
    return SettingsStore().value(section + "/" + key, otherwise).toString();
}

void SaveSetting(const QString& section, const QString& key, const QString& value)
{
    QSettings store = SettingsStore();
    const QString name = section + "/" + key;
    if (store.value(name) == QVariant(value))
        return;
    store.setValue(name, value);
    store.sync();
    if (store.status() == QSettings::AccessError)
        throw Failure("The settings could not be saved in " + store.fileName() + ".");
}

bool GetFlagSetting(const QString& section, const QString& key, bool otherwise)
{
    const QString value = GetSetting(section, key);
    return value.isEmpty() ? otherwise : SameText(value, "True") || LeadingNumber(value) != 0;
}

void SaveFlagSetting(const QString& section, const QString& key, bool value)
{
    SaveSetting(section, key, value ? "1" : "0");
}

} // namespace duzo
