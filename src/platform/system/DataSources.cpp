#include "platform/system/DataSources.h"

#include "platform/system/Folders.h"
#include "platform/system/IniFile.h"

namespace duzo {
namespace {

constexpr int kDataSources = 10;
constexpr auto kSection = "Data Sources";

IniFile DataSources()
{
    return IniFile(SettingsFolder() + "/DataSources.ini");
}

} // namespace

QStringList DataSourceNames()
{
    QStringList names{"TDS"};
    for (int number = 2; number <= kDataSources; ++number)
        names << "TDS" + QString::number(number);
    return names;
}

QString DataSourceFile(const QString& name)
{
    return DataSources().Read(kSection, name);
}

void RememberDataSource(const QString& path)
{
    QString moving = path;
    for (const QString& name : DataSourceNames()) {
        const QString displaced = DataSourceFile(name);
        if (displaced != moving)
            DataSources().Write(kSection, name, moving);
        if (displaced.isEmpty() || displaced == path)
            return;
        moving = displaced;
    }
}

} // namespace duzo
