#include "platform/widgets/Lettering.h"

#include <QApplication>

namespace duzo {

// The system's own interface face, at the size that Windows sets, as the platform gives it to the
// application. The platform of the tests has no desktop, so there the windows take the documents' face, as
// they do on Linux.
//
// Qt draws text with GDI at 100 % and with DirectWrite once it scales the windows, unless the font prefers
// DirectWrite's hinting. GDI keeps to a face's own hints, which at the interface's size may draw the bold as
// thin as the regular and smooth one but not the other; so the windows take DirectWrite at every size, and
// look the same at each.
QFont Lettering()
{
    if (QGuiApplication::platformName() != "windows")
        return DocumentsLettering();
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace duzo
