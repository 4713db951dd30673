#include "platform/system/Programs.h"

#include "platform/system/Folders.h"
#include "platform/values/Failure.h"

#include <QDeadlineTimer>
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
                         std::chrono::milliseconds silence)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw Failure(QString("The program %1 could not be started: %2").arg(program, process.errorString()));
    ProgramResult result;
    // The waiting reads what the program writes; whatever came in a while starts the silence again.
    const auto slice = std::min<std::chrono::milliseconds>(silence, std::chrono::milliseconds(100));
    QDeadlineTimer deadline(silence);
    while (!process.waitForFinished(static_cast<int>(slice.count())) &&
           process.state() != QProcess::NotRunning) {
        const qsizetype said = result.output.size() + result.errors.size();
        result.output += process.readAllStandardOutput();
        result.errors += process.readAllStandardError();
        if (result.output.size() + result.errors.size() != said)
            deadline.setRemainingTime(silence);
        else if (deadline.hasExpired()) {
            process.kill();
            process.waitForFinished();
            throw Failure(QString("The program %1 did not finish in time.").arg(program));
        }
    }
    if (process.exitStatus() == QProcess::CrashExit)
        throw Failure(QString("The program %1 stopped unexpectedly.").arg(program));
    result.exitCode = process.exitCode();
    result.output += process.readAllStandardOutput();
    result.errors += process.readAllStandardError();
    return result;
}

} // namespace duzo
