#include "platform/widgets/Lettering.h"

#include <QApplication>

namespace duzo {

// The system's own interface face, at the size that Windows sets, as the platform gives it to the
// application. The platform of the tests has no desktop, so there the windows take the documents' face, as
// they do on Linux.
QFont Lettering()
{
    if (QGuiApplication::platformName() == "windows")
        return QApplication::font();
    return DocumentsLettering();
}

} // namespace duzo
