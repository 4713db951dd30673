#include "support/sandbox/SystemFaces.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QSettings>

#include <shlobj.h>
#include <windows.h>

namespace duzo {
namespace {

QString FontsFolder()
{
    wchar_t* path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &path)))
        folder = QString::fromWCharArray(path);
    CoTaskMemFree(path);
    return QDir::fromNativeSeparators(folder);
}

/// A name of the system's list without the character set that may follow it: "Arial CE,238".
QString FaceName(const QString& entry)
{
    return entry.section(u',', 0, 0).trimmed();
}

} // namespace

// The platform reads its faces from the files of one folder, and knows nothing of the faces that the system
// takes for others: the documents name Arial, which a machine may have only as a face of another name.
void OfferSystemFaces()
{
    if (const QString folder = FontsFolder(); !folder.isEmpty())
        qputenv("QT_QPA_FONTDIR", QFile::encodeName(folder));

    QSettings substitutes(
        R"(HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes)",
        QSettings::NativeFormat);
    for (const QString& name : substitutes.childKeys()) {
        const QString face = FaceName(name), substitute = FaceName(substitutes.value(name).toString());
        if (!face.isEmpty() && !substitute.isEmpty() && face.compare(substitute, Qt::CaseInsensitive) != 0)
            QFont::insertSubstitution(face, substitute);
    }
}

} // namespace duzo
