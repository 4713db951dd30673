#include "platform/system/Files.h"

#include <QDir>

#include <windows.h>

// Not the system's function of that name, which the header makes of ours.
#undef ReplaceFile

namespace duzo {
namespace {

// Another program that has the target open, such as a reader of a document or a virus checker, lets it go
// within moments, or not at all.
constexpr int kAttempts = 20;
constexpr DWORD kPause = 100; // milliseconds

std::wstring Native(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

bool FlushToDisk(const QString& path)
{
    const HANDLE handle = CreateFileW(Native(path).c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool flushed = FlushFileBuffers(handle);
    CloseHandle(handle);
    return flushed;
}

bool IsHeldOpen(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

/// Whether another program has the file open in a way that keeps it from being replaced.
bool IsInUse(const QString& path)
{
    const HANDLE handle =
        CreateFileW(Native(path).c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

QString Reason(DWORD error, const QString& target)
{
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || IsInUse(target))
        return "another program is using it. Please close that program and try again.";
    return qt_error_string(static_cast<int>(error));
}

} // namespace

void ReplaceFile(const QString& finished, const QString& target)
{
    BeforeFileStep(FileStep::Flush, target);
    if (!FlushToDisk(finished))
        FailOnFile(target, "written", qt_error_string(static_cast<int>(GetLastError())));
    BeforeFileStep(FileStep::Rename, target);
    // Not ReplaceFileW, which would give the file the rights of the one that it replaces. Writing through,
    // the move is on the disk when it returns; a folder cannot be flushed here.
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(Native(finished).c_str(), Native(target).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return;
        const DWORD error = GetLastError();
        if (!IsHeldOpen(error) || attempt == kAttempts)
            FailOnFile(target, "written", Reason(error, target));
        Sleep(kPause);
    }
}

} // namespace duzo
