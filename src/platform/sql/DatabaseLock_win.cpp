#include "platform/sql/DatabaseLock.h"

#include "platform/system/Paths.h"
#include "platform/values/Failure.h"

#include <QDir>

#include <windows.h>

namespace duzo {
namespace {

// Just after its holder lets it go, the file is on its way out, and cannot be opened for a moment.
constexpr int kAttempts = 20;
constexpr DWORD kPause = 10; // milliseconds

} // namespace

std::unique_ptr<DatabaseLock> DatabaseLock::TryAcquire(const QString& databasePath)
{
    // Beside the file itself, by whatever path it is reached: the copies follow links the same way.
    const QString lockPath = RealPathOf(databasePath) + ".lock";
    const std::wstring path = QDir::toNativeSeparators(lockPath).toStdWString();
    for (int attempt = 1;; ++attempt) {
        // Shared with nobody while it is open. The system closes it when the program ends, however it ends,
        // and the file goes with it.
        const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            return std::unique_ptr<DatabaseLock>(
                new DatabaseLock(lockPath, reinterpret_cast<qintptr>(handle)));
        const DWORD error = GetLastError();
        if (error == ERROR_SHARING_VIOLATION)
            return nullptr;
        if (error != ERROR_ACCESS_DENIED || attempt == kAttempts)
            throw Failure(QString("%1 could not be created: %2")
                              .arg(ShownPath(lockPath), qt_error_string(static_cast<int>(error))),
                          static_cast<int>(error));
        Sleep(kPause);
    }
}

DatabaseLock::~DatabaseLock()
{
    CloseHandle(reinterpret_cast<HANDLE>(mHandle));
}

} // namespace duzo
