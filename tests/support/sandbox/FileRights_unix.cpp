#include "support/sandbox/FileRights.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <tuple>
#include <vector>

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

bool GiveAnotherGroup(const QString& path)
{
    std::vector<gid_t> groups(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
    groups.resize(
        static_cast<size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    // Root may give any group; anybody else only one of their own.
    if (geteuid() == 0)
        groups.push_back(getegid() + 1);
    const auto other = std::ranges::find_if(groups, [](gid_t group) { return group != getegid(); });
    return other != groups.end() &&
           chown(QFile::encodeName(path).constData(), static_cast<uid_t>(-1), *other) == 0;
}

QStringList ReadersOf(const QString& path)
{
    const QFileInfo file(path);
    const QFile::Permissions rights = file.permissions();
    QStringList readers;
    for (const auto& [read, reader] : {std::pair{QFile::ReadOwner, QString("owner")},
                                       {QFile::ReadGroup, "group " + QString::number(file.groupId())},
                                       {QFile::ReadOther, QString("others")}})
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

QString AccessListOfACopy(const QString&, const QString&)
{
    ADD_FAILURE() << "Only Windows keeps a file's rights as an access list";
    return {};
}

bool IsPrivateForTheUser(const QString&, const QString&)
{
    ADD_FAILURE() << "Only Windows keeps a file's rights as an access list";
    return false;
}

} // namespace duzo
