#include "platform/sql/DatabaseLock.h"

#include "platform/system/Paths.h"
#include "platform/values/Failure.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace duzo {
namespace {

bool StillNames(const QByteArray& path, int descriptor)
{
    struct stat named {};
    struct stat held {};
    return stat(path.constData(), &named) == 0 && fstat(descriptor, &held) == 0 &&
           named.st_ino == held.st_ino;
}

} // namespace

std::unique_ptr<DatabaseLock> DatabaseLock::TryAcquire(const QString& databasePath)
{
    // Beside the file itself, by whatever path it is reached: the copies follow links the same way.
    const QString lockPath = RealPathOf(databasePath) + ".lock";
    const QByteArray path = QFile::encodeName(lockPath);
    for (;;) {
        const int descriptor = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor < 0)
            throw Failure(
                QString("%1 could not be created: %2").arg(ShownPath(lockPath), qt_error_string(errno)),
                errno);
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            close(descriptor);
            return nullptr;
        }
        if (StillNames(path, descriptor))
            return std::unique_ptr<DatabaseLock>(new DatabaseLock(lockPath, descriptor));
        close(descriptor); // its last holder removed the file just after we opened it
    }
}

DatabaseLock::~DatabaseLock()
{
    unlink(QFile::encodeName(mPath).constData());
    close(static_cast<int>(mHandle));
}

} // namespace duzo
