#include "controls/component/ComponentRegistry.h"

#include "controls/component/ControlFactory.h"
#include "platform/system/Folders.h"
#include "platform/system/IniFile.h"
#include "platform/system/Paths.h"
#include "platform/values/Failure.h"
#include "platform/values/Text.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QUuid>

namespace duzo::controls {
namespace {

constexpr auto kSection = "Components";

IniFile Registry()
{
    return IniFile(SettingsFolder() + "/components.ini");
}

/// The ProgID in a library's metadata; empty for a file that is no component.
QString ReadProgID(const QString& library)
{
    // Given anything but the full path of a file, the loader would go looking for one like it.
    const QFileInfo file(library);
    if (!file.isFile())
        return {};

    const QJsonObject plugin = QPluginLoader(file.absoluteFilePath()).metaData();
    const QJsonValue identity = plugin["MetaData"];
    const QString progID = identity["ProgID"].toString();
    static const QRegularExpression wellFormed(R"(\A\w+(\.\w+)+\z)");
    const bool isOurs = plugin["IID"] == DUZO_CONTROL_FACTORY_IID && wellFormed.match(progID).hasMatch() &&
                        !QUuid::fromString(identity["ClassID"].toString()).isNull();
    return isOurs ? progID : QString();
}

QString ProgIDIn(const QString& library)
{
    QString progID = ReadProgID(library);
    if (progID.isEmpty())
        throw Failure(QString("%1 is not a component of Kestro's Duzo.").arg(ShownPath(library)));
    return progID;
}

} // namespace

bool IsComponent(const QString& library)
{
    return !ReadProgID(library).isEmpty();
}

void RegisterComponent(const QString& library)
{
    Registry().Write(kSection, ProgIDIn(library), QFileInfo(library).canonicalFilePath());
}

void UnregisterComponent(const QString& library)
{
    Registry().Remove(kSection, ProgIDIn(library));
}

QString RegisteredLibrary(const QString& progID)
{
    return Registry().Read(kSection, progID);
}

ControlFactory& FactoryOf(const QString& progID)
{
    const QString library = RegisteredLibrary(progID);
    if (library.isEmpty())
        throw Failure(QString("The component %1 is not registered.").arg(progID));
    // The file may have been replaced since it was registered.
    if (!SameText(ReadProgID(library), progID))
        throw Failure(QString("The component %1 is no longer at %2.").arg(progID, ShownPath(library)));

    QPluginLoader loader(library);
    auto* factory = qobject_cast<ControlFactory*>(loader.instance());
    if (!factory)
        throw Failure(QString("The component %1 cannot be loaded: %2").arg(progID, loader.errorString()));
    return *factory;
}

} // namespace duzo::controls
