#include "platform/system/Programs.h"

#include <QFileInfo>

namespace duzo {

QString ProgramFileName(const QString& name)
{
    return name;
}

Seam<bool(const QString&)> OpenDocument([](const QString& path) {
    // An absolute path cannot be taken for a switch or an address.
    return StartProgram("xdg-open", {QFileInfo(path).absoluteFilePath()});
});

} // namespace duzo
