#include "platform/system/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace duzo {
namespace {

// A folder that cannot be made is reported by whatever first writes into it.
QString Made(const QString& folder)
{
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}

QString OursIn(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + "/kestros-duzo";
}

} // namespace

QString ProgramFolder()
{
    const QString chosen = qEnvironmentVariable("DUZO_HOME");
    return Made(chosen.isEmpty() ? OursIn(QStandardPaths::GenericDataLocation) : chosen);
}

QString InstallFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString SettingsFolder()
{
    return Made(OursIn(QStandardPaths::GenericConfigLocation));
}

QString GetFileNameFromPath(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString FindFileIgnoringCase(const QString& folder, const QString& name)
{
    const QDir directory(folder);
    if (!directory.exists(name)) {
        for (const QString& entry : directory.entryList(QDir::Files)) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return directory.filePath(entry);
        }
    }
    return directory.filePath(name);
}

} // namespace duzo
