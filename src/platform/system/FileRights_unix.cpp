#include "platform/system/FileRights.h"

#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace duzo {

struct FileRightsOfTheSystem {
    mode_t mode = S_IRUSR | S_IWUSR;
    /// The group that the bits for a group are meant for; none when they grant it nothing.
    std::optional<gid_t> group;
};

namespace {

constexpr mode_t kReadAndChange = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

/// A new file belongs to the user's group or to its folder's, which need not be the one that the rights are
/// meant for: it becomes that group's when the user may give it, and otherwise the group has no right to it.
QString KeepToItsGroup(int descriptor, gid_t group)
{
    struct stat made {};
    if (fstat(descriptor, &made) != 0)
        return qt_error_string(errno);
    if (made.st_gid == group || fchown(descriptor, static_cast<uid_t>(-1), group) == 0)
        return {};
    return fchmod(descriptor, made.st_mode & ~S_IRWXG) == 0 ? QString() : qt_error_string(errno);
}

QFile::Permissions PermissionsOf(mode_t mode)
{
    // Qt's own flags for the owner are those of the user who owns the file.
    QFile::Permissions permissions;
    for (const auto& [bit, permission] : {std::pair{S_IRUSR, QFile::ReadOwner},
                                          {S_IWUSR, QFile::WriteOwner},
                                          {S_IRGRP, QFile::ReadGroup},
                                          {S_IWGRP, QFile::WriteGroup},
                                          {S_IROTH, QFile::ReadOther},
                                          {S_IWOTH, QFile::WriteOther}})
        if (mode & bit)
            permissions |= permission;
    return permissions;
}

} // namespace

Readers Readers::OwnerOnly()
{
    return {std::make_shared<const FileRightsOfTheSystem>(), true};
}

Readers ReadersOfFile(const QString& path)
{
    struct stat file {};
    if (stat(QFile::encodeName(path).constData(), &file) != 0)
        return Readers::AsUsual();
    // What is written here is no program, and its owner must be able to read it and write into it.
    FileRightsOfTheSystem rights{(file.st_mode & kReadAndChange) | S_IRUSR | S_IWUSR};
    if (rights.mode & S_IRWXG)
        rights.group = file.st_gid;
    const bool isOwnerOnly = !(rights.mode & (S_IRGRP | S_IROTH));
    return {std::make_shared<const FileRightsOfTheSystem>(rights), isOwnerOnly};
}

QString OpenNewFile(QFile& file, const Readers& readers)
{
    const auto mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    if (!readers.mRights)
        return file.open(mode) ? QString() : file.errorString();
    if (!file.open(mode, PermissionsOf(readers.mRights->mode)))
        return file.errorString();
    const QString refused =
        readers.mRights->group ? KeepToItsGroup(file.handle(), *readers.mRights->group) : QString();
    if (!refused.isEmpty())
        file.remove();
    return refused;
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
