#include "platform/system/Folders.h"

#include <QDir>
#include <QStandardPaths>

#include <shlobj.h>

namespace duzo {

QString ProgramFolder()
{
    // Not the folder of the executable: writing there needs an administrator.
    QString folder = qEnvironmentVariable("DUZO_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Kestros Duzo";
    // A folder that cannot be made is reported by whatever first writes into it.
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}

QString UsersHomeFolder()
{
    wchar_t* path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

QString OlderProgramFolder()
{
    // That program was installed at the root of the system's first drive, and its users know the folder so.
    const QString chosen = qEnvironmentVariable("DUZO_OLDER_PROGRAM_HOME");
    return chosen.isEmpty() ? QStringLiteral("C:/KestrosFSE") : QDir(chosen).absolutePath();
}

QString SettingsFolder()
{
    return ProgramFolder();
}

} // namespace duzo
