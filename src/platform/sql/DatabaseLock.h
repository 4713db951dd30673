#pragma once

#include <QString>

#include <memory>

namespace duzo {

/// The lock file beside a database, which keeps every other program out while this lives.
/// The system releases it when a program dies, however it dies, so it is never stale.
class DatabaseLock {
public:
    /// Nothing when another holds the lock. Throws when the folder cannot be written.
    static std::unique_ptr<DatabaseLock> TryAcquire(const QString& databasePath);

    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

private:
    DatabaseLock(QString path, qintptr handle) : mPath(std::move(path)), mHandle(handle) {}

    QString mPath;
    qintptr mHandle; ///< the system's own: a descriptor, or on Windows a handle
};

} // namespace duzo
