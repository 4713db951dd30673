#include "platform/system/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace duzo {

QString FolderFromTyped(const QString& typed)
{
    if (typed.isEmpty())
        return {};
    // Qt takes "C:Backups" and "\Backups" for whole paths; the system completes them from the drive's own
    // current folder and the current drive, as it does for every program.
    const std::wstring native = QDir::toNativeSeparators(typed).toStdWString();
    std::wstring whole(MAX_PATH, L'\0');
    DWORD length = GetFullPathNameW(native.c_str(), static_cast<DWORD>(whole.size()), whole.data(), nullptr);
    if (length >= whole.size()) {
        whole.resize(length);
        length = GetFullPathNameW(native.c_str(), static_cast<DWORD>(whole.size()), whole.data(), nullptr);
    }
    const QString completed = length == 0 ? typed : QString::fromWCharArray(whole.data(), length);
    return QDir::cleanPath(QDir::fromNativeSeparators(completed));
}

QString RealPathOf(const QString& path)
{
    // Asked of the system, which also follows the links that Qt does not see: those of the host under Wine.
    const HANDLE handle = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return path;
    std::wstring real(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(handle, real.data(), static_cast<DWORD>(real.size()), 0);
    if (length >= real.size()) {
        real.resize(length);
        length = GetFinalPathNameByHandleW(handle, real.data(), static_cast<DWORD>(real.size()), 0);
    }
    CloseHandle(handle);
    if (length == 0 || length >= real.size())
        return path;
    // Given in the long form, "\\?\C:\..." or "\\?\UNC\server\share\...".
    QString shown = QString::fromWCharArray(real.data(), length);
    if (shown.startsWith(R"(\\?\UNC\)"))
        shown = R"(\\)" + shown.mid(8);
    else if (shown.startsWith(R"(\\?\)"))
        shown = shown.mid(4);
    return QDir::fromNativeSeparators(shown);
}

QString PathOnWineHost(const QString& path)
{
    // Wine's own function, which Windows lacks.
    using Translate = char*(CDECL*)(LPCWSTR);
    static const auto translate = reinterpret_cast<Translate>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!translate)
        return {};
    const std::wstring native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
    char* translated = translate(native.c_str());
    if (!translated)
        return {};
    const QString host = QString::fromUtf8(translated);
    HeapFree(GetProcessHeap(), 0, translated);
    return host;
}

} // namespace duzo
