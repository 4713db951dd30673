// RegisterComponent <file> [/u] [/s]
//
// Registers a control's library for the current user or, with /u, unregisters it. With /s it prints
// nothing, and only the exit code tells how it went.

#include "controls/component/ComponentRegistry.h"
#include "platform/system/Paths.h"
#include "utilities/registercomponent/ExitCodes.h"

#include <QCoreApplication>
#include <QTextStream>

using duzo::ShownPath;
using namespace duzo::controls;
using namespace duzo::utilities;

namespace {

struct Outcome {
    ExitCode code;
    QString text;
};

bool TakeSwitch(QStringList& arguments, const QString& name)
{
    return arguments.removeIf([&](const QString& argument) { return argument.toLower() == name; }) > 0;
}

Outcome Run(const QStringList& files, bool unregister)
{
    if (files.size() != 1)
        return {ExitCode::BadArguments, "Usage: RegisterComponent <file> [/u] [/s]"};
    const QString& library = files.front();
    try {
        unregister ? UnregisterComponent(library) : RegisterComponent(library);
    } catch (const std::exception& error) {
        return {IsComponent(library) ? ExitCode::RegistryNotWritten : ExitCode::NotAComponent,
                QString::fromUtf8(error.what())};
    }
    return {ExitCode::Done,
            QString(unregister ? "Unregistered %1." : "Registered %1.").arg(ShownPath(library))};
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool silent = TakeSwitch(arguments, "/s");
    const bool unregister = TakeSwitch(arguments, "/u");

    const Outcome outcome = Run(arguments, unregister);
    if (!silent)
        QTextStream(outcome.code == ExitCode::Done ? stdout : stderr) << outcome.text << '\n';
    return static_cast<int>(outcome.code);
}
