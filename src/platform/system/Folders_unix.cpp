#include "platform/system/Folders.h"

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

QString UsersHomeFolder()
{
    return QDir::homePath();
}

QString OlderProgramFolder()
{
    const QString chosen = qEnvironmentVariable("DUZO_OLDER_PROGRAM_HOME");
    return QDir(chosen.isEmpty() ? QDir(UsersHomeFolder()).filePath("KestrosFSE") : chosen).absolutePath();
}

QString SettingsFolder()
{
    return Made(OursIn(QStandardPaths::GenericConfigLocation));
}

} // namespace duzo
