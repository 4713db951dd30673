#include "support/sandbox/FileRights.h"

#include <QFile>

#include <sys/stat.h>

#include <tuple>

namespace duzo {

UsualFileRights::UsualFileRights() : mFormer(umask(022)) {}

UsualFileRights::~UsualFileRights()
{
    umask(mFormer);
}

void MakeReadableByAll(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

QString RightsOf(const QString& path)
{
    const QFile::Permissions rights = QFile::permissions(path);
    QString shown;
    for (const auto& [read, write, run] : {std::tuple{QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner},
                                           {QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup},
                                           {QFile::ReadOther, QFile::WriteOther, QFile::ExeOther}})
        shown +=
            QString(rights & read ? "r" : "-") + (rights & write ? "w" : "-") + (rights & run ? "x" : "-");
    return shown;
}

QString RightsOfAPrivateFile()
{
    return "rw-------";
}

} // namespace duzo
