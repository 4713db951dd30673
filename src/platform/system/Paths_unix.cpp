#include "platform/system/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace duzo {

QString FolderFromTyped(const QString& typed)
{
    return typed.isEmpty() ? QString() : QDir::cleanPath(QDir(typed).absolutePath());
}

QString RealPathOf(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? file.canonicalFilePath() : path;
}

QString PathOnWineHost(const QString&)
{
    return {};
}

} // namespace duzo
