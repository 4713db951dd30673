#include "platform/system/Programs.h"

#include "platform/system/Folders.h"
#include "platform/values/Failure.h"

#include <QDeadlineTimer>
#include <QFileInfo>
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

RunningProgram::RunningProgram(const QString& program, const QStringList& arguments)
    : mProcess(std::make_unique<QProcess>())
{
    mProcess->setStandardErrorFile(QProcess::nullDevice());
    mProcess->start(program, arguments);
    mHasStarted = mProcess->waitForStarted();
}

RunningProgram::~RunningProgram()
{
    if (!mHasStarted)
        return;
    mProcess->closeWriteChannel();
    if (!mProcess->waitForFinished(5000)) {
        mProcess->kill();
        mProcess->waitForFinished();
    }
}

void RunningProgram::Write(const QByteArray& bytes)
{
    if (mProcess->write(bytes) != bytes.size())
        throw Failure(QString("The program %1 cannot be given its input: %2")
                          .arg(QFileInfo(mProcess->program()).fileName(), mProcess->errorString()));
}

QByteArray RunningProgram::ReadLine(std::chrono::milliseconds silence)
{
    const QString name = QFileInfo(mProcess->program()).fileName();
    const QDeadlineTimer deadline(silence);
    while (!mProcess->canReadLine()) {
        if (mProcess->state() == QProcess::NotRunning)
            throw Failure(QString("The program %1 stopped unexpectedly.").arg(name));
        if (deadline.hasExpired()) {
            mProcess->kill();
            throw Failure(QString("The program %1 did not finish in time.").arg(name));
        }
        mProcess->waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1000)));
    }
    QByteArray line = mProcess->readLine();
    line.chop(1);
    return line;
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
