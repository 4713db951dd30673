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

namespace {

/// Runs a program to its end, given up after `limit`: of its whole run, or where `isSilence`, of each silence
/// of its standard output.
ProgramResult Run(const QString& program, const QStringList& arguments, std::chrono::milliseconds limit,
                  bool isSilence, const std::function<void(QByteArrayView)>& watch)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw Failure(QString("The program %1 could not be started: %2").arg(program, process.errorString()));
    const auto giveUp = [&process] {
        process.kill();
        process.waitForFinished();
    };
    ProgramResult result;
    // The waiting reads what the program writes, so that it is never held up by a full pipe.
    const auto slice = std::min<std::chrono::milliseconds>(limit, std::chrono::milliseconds(100));
    QDeadlineTimer deadline(limit);
    const auto take = [&] {
        const QByteArray output = process.readAllStandardOutput();
        result.errors += process.readAllStandardError();
        if (output.isEmpty())
            return;
        result.output += output;
        if (isSilence)
            deadline.setRemainingTime(limit);
        try {
            if (watch)
                watch(output);
        } catch (...) {
            giveUp();
            throw;
        }
    };
    while (!process.waitForFinished(static_cast<int>(slice.count())) &&
           process.state() != QProcess::NotRunning) {
        take();
        if (deadline.hasExpired()) {
            giveUp();
            throw Failure(QString("The program %1 did not finish in time.").arg(program));
        }
    }
    if (process.exitStatus() == QProcess::CrashExit)
        throw Failure(QString("The program %1 stopped unexpectedly.").arg(program));
    result.exitCode = process.exitCode();
    take();
    return result;
}

} // namespace

ProgramResult RunProgram(const QString& program, const QStringList& arguments,
                         std::chrono::milliseconds limit)
{
    return Run(program, arguments, limit, false, {});
}

ProgramResult RunWatchedProgram(const QString& program, const QStringList& arguments,
                                std::chrono::milliseconds silence,
                                const std::function<void(QByteArrayView)>& watch)
{
    return Run(program, arguments, silence, true, watch);
}

} // namespace duzo
