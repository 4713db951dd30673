#include "support/sandbox/FileRights.h"

#include <QFile>

#include <gtest/gtest.h>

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

void GiveReaders(const QString& path, int mode)
{
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)), 0) << path.toStdString();
}

QStringList ReadersOf(const QString& path)
{
    const QFile::Permissions rights = QFile::permissions(path);
    QStringList readers;
    for (const auto& [read, reader] :
         {std::pair{QFile::ReadOwner, "owner"}, {QFile::ReadGroup, "group"}, {QFile::ReadOther, "others"}})
        if (rights & read)
            readers << reader;
    return readers;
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
