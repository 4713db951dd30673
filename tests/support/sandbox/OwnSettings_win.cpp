#include "support/sandbox/OwnSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace duzo {
namespace {

/// Below HKEY_CURRENT_USER\Software, beside the program's own key.
const QString kTestsKey = "Kestro's Duzo tests";

} // namespace

QString OwnSettingsName(const QString& home)
{
    return kTestsKey + u'\\' + QFileInfo(home).fileName();
}

void ForgetOwnSettings(const QString& home)
{
    QSettings("HKEY_CURRENT_USER\\Software\\" + kTestsKey, QSettings::NativeFormat)
        .remove(QFileInfo(home).fileName());
}

} // namespace duzo
