#include "platform/system/Programs.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

namespace duzo {

QString ProgramFileName(const QString& name)
{
    return name + ".exe";
}

Seam<bool(const QString&)> OpenDocument([](const QString& path) {
    // The program that is associated with its kind may be found through the shell's extensions, which need
    // COM on this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const std::wstring file = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (SUCCEEDED(com))
        CoUninitialize();
    // Greater than 32 is success; anything else is the reason of a failure.
    return result > 32;
});

} // namespace duzo
