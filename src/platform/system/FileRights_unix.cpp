#include "platform/system/FileRights.h"

#include <QFileInfo>

namespace duzo {

QString OpenNewFile(QFile& file, Readers readers)
{
    const auto mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    const bool opened = readers == Readers::OwnerOnly ? file.open(mode, QFile::ReadOwner | QFile::WriteOwner)
                                                      : file.open(mode);
    return opened ? QString() : file.errorString();
}

Readers ReadersOfFile(const QString& path)
{
    const QFileInfo file(path);
    const bool isPrivate = file.exists() && !(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    return isPrivate ? Readers::OwnerOnly : Readers::AsUsual;
}

bool OthersHaveRights(const QString& path)
{
    constexpr QFile::Permissions kOthersMay{QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther};
    return QFile::permissions(path) & kOthersMay;
}

bool KeepToOwner(const QString& path)
{
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace duzo
