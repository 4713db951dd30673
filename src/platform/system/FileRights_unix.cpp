#include "platform/system/FileRights.h"

#include <QFileInfo>

namespace duzo {

bool OpenNewFile(QFile& file, Readers readers)
{
    const auto mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    return readers == Readers::OwnerOnly ? file.open(mode, QFile::ReadOwner | QFile::WriteOwner)
                                         : file.open(mode);
}

Readers ReadersOfFile(const QString& path)
{
    const QFileInfo file(path);
    const bool isPrivate = file.exists() && !(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    return isPrivate ? Readers::OwnerOnly : Readers::AsUsual;
}

} // namespace duzo
