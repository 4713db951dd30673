#pragma once

#include <QFile>

#include <sys/stat.h>

namespace duzo {

/// While it lives, a new file is readable by everybody unless it is made otherwise, as on most machines.
class UsualFileRights {
public:
    UsualFileRights() : mFormer(umask(022)) {}
    ~UsualFileRights() { umask(mFormer); }
    UsualFileRights(const UsualFileRights&) = delete;
    UsualFileRights& operator=(const UsualFileRights&) = delete;

private:
    decltype(umask(0)) mFormer;
};

inline void MakePrivate(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

inline void MakeReadableByAll(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

/// Neither its group nor anybody else may read it.
inline bool IsPrivate(const QString& path)
{
    return QFile::exists(path) && !(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

} // namespace duzo
