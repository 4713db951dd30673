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

/// The bits that the user's mask keeps from new files, as the system tells them without changing the mask
/// for a moment, which would let a file of another thread be made with none. All but the owner's while they
/// cannot be told.
mode_t MaskOfNewFiles()
{
    QFile status("/proc/self/status");
    const QByteArray lines = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    for (const QByteArray& line : lines.split('\n')) {
        bool isNumber = false;
        const uint mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&isNumber, 8) : 0;
        if (isNumber)
            return static_cast<mode_t>(mask);
    }
    return S_IRWXG | S_IRWXO;
}

/// A new file belongs to the user's group or to its folder's, which need not be the one that the rights are
/// meant for. So it is made without the group's bits, and they are given once it is that group's, when the
/// user may give it; otherwise the group has no right to it.
QString GiveToItsGroup(int descriptor, gid_t group, mode_t groupBits)
{
    struct stat made {};
    if (fstat(descriptor, &made) != 0)
        return qt_error_string(errno);
    if (made.st_gid != group && fchown(descriptor, static_cast<uid_t>(-1), group) != 0)
        return {};
    const mode_t mode = (made.st_mode & (S_IRWXU | S_IRWXO)) | (groupBits & ~MaskOfNewFiles());
    return fchmod(descriptor, mode) == 0 ? QString() : qt_error_string(errno);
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
        return errno == ENOENT || errno == ENOTDIR ? Readers::AsUsual() : Readers::OwnerOnly();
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
    const FileRightsOfTheSystem& rights = *readers.mRights;
    if (!file.open(mode, PermissionsOf(rights.mode & ~S_IRWXG)))
        return file.errorString();
    const QString refused =
        rights.group ? GiveToItsGroup(file.handle(), *rights.group, rights.mode & S_IRWXG) : QString();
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
