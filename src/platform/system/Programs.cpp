#include "platform/system/Programs.h"

#include "platform/system/Folders.h"
#include "platform/values/Failure.h"

#include <QProcess>

namespace duzo {

Seam<bool(const QString&, const QStringList&)> StartProgram([](const QString& program,
                                                               const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
});

bool StartSiblingProgram(const QString& name)
{
    return StartProgram(FindFileIgnoringCase(InstallFolder(), ProgramFileName(name)), {});
}

ProgramResult RunProgram(const QString& program, const QStringList& arguments,
                         std::chrono::milliseconds limit)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw Failure(QString("The program %1 could not be started: %2").arg(program, process.errorString()));
    if (!process.waitForFinished(static_cast<int>(limit.count())) &&
        process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        throw Failure(QString("The program %1 did not finish in time.").arg(program));
    }
    if (process.exitStatus() == QProcess::CrashExit)
        throw Failure(QString("The program %1 stopped unexpectedly.").arg(program));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace duzo
