// screenshots [--font POINTS] [--out FOLDER] [WORD...]: see Screenshots.h.

#include "Screenshots.h"
#include "platform/system/Folders.h"
#include "platform/widgets/Look.h"
#include "support/sandbox/ToolMain.h"

#include <QApplication>
#include <QCommandLineParser>

using namespace duzo;

int main(int argc, char** argv)
{
    PrepareHeadlessProcess();
    const QApplication application(argc, argv);

    const QCommandLineOption font("font", "The size of the desktop's font.", "points");
    const QCommandLineOption out("out", "Where the pictures go.", "folder",
                                 InstallFolder() + "/../screenshots");
    QCommandLineParser commandLine;
    commandLine.addHelpOption();
    commandLine.addOptions({font, out});
    commandLine.addPositionalArgument("words", "Only the scenes with one of these in their names.",
                                      "[word...]");
    commandLine.process(application);

    screenshots::gOutputFolder = QDir::cleanPath(QDir(commandLine.value(out)).absolutePath());
    if (commandLine.isSet(font))
        QApplication::setFont(QFont(QApplication::font().family(), commandLine.value(font).toInt()));

    const Sandbox forScenesWithoutOne;
    ApplyLook();
    return RunToolItems(commandLine.positionalArguments());
}
