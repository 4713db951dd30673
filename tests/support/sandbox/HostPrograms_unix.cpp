#include "support/sandbox/HostPrograms.h"

#include "platform/values/Failure.h"

#include <QProcess>

namespace duzo {

ProgramResult RunHostProgram(const QString& program, const QStringList& arguments,
                             std::chrono::milliseconds limit)
{
    return RunProgram(program, arguments, limit);
}

QString PathForHost(const QString& path)
{
    return path;
}

struct HostProgram::Running {
    QProcess process;
    QByteArray output;
};

HostProgram::HostProgram(const QString& program, const QStringList& arguments)
    : mRunning(std::make_unique<Running>())
{
    mRunning->process.setProcessChannelMode(QProcess::MergedChannels);
    mRunning->process.start("timeout", QStringList{"600", program} + arguments);
    if (!mRunning->process.waitForStarted())
        throw Failure("The program " + program + " could not be started: " + mRunning->process.errorString());
}

HostProgram::~HostProgram()
{
    // timeout(1) hands the request on to the program.
    mRunning->process.terminate();
    if (!mRunning->process.waitForFinished(10'000))
        mRunning->process.kill();
}

QByteArray HostProgram::Output() const
{
    mRunning->process.waitForReadyRead(0);
    mRunning->output += mRunning->process.readAll();
    return mRunning->output;
}

} // namespace duzo
