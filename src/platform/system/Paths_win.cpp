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
