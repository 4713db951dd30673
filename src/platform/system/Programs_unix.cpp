#include "platform/system/Programs.h"

#include "platform/system/Folders.h"

#include <QFileInfo>

namespace duzo {

bool StartSiblingProgram(const QString& name)
{
    return StartProgram(FindFileIgnoringCase(InstallFolder(), name), {});
}

Seam<bool(const QString&)> OpenDocument([](const QString& path) {
    // An absolute path cannot be taken for a switch or an address.
    return StartProgram("xdg-open", {QFileInfo(path).absoluteFilePath()});
});

} // namespace duzo
