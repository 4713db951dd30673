#include "platform/system/Paths.h"

#include <QDir>

namespace duzo {

QString FolderFromTyped(const QString& typed)
{
    return typed.isEmpty() ? QString() : QDir::cleanPath(QDir(typed).absolutePath());
}

QString PathOnWineHost(const QString&)
{
    return {};
}

} // namespace duzo
