#include "platform/system/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace duzo {

Seam<QString()> HomeFolder(UsersHomeFolder);

QString InstallFolder()
{
    return QCoreApplication::applicationDirPath();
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
