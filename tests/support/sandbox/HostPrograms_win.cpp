#include "support/sandbox/HostPrograms.h"

#include "platform/system/Paths.h"
#include "platform/values/Failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <windows.h>

namespace duzo {
namespace {

// Exit codes of timeout(1) and of a shell that cannot find the program.
constexpr int kOutlasted = 124;
constexpr int kNotFound = 127;

QString Quoted(const QString& word)
{
    return u'\'' + QString(word).replace(u'\'', "'\\''") + u'\'';
}

/// A file path in the arguments is the host's, anything else stays as it is.
QString ArgumentForHost(const QString& argument)
{
    const bool isPath =
        argument.size() > 2 && argument[1] == u':' && (argument[2] == u'/' || argument[2] == u'\\');
    const QString host = isPath ? PathOnWineHost(argument) : QString();
    return host.isEmpty() ? argument : host;
}

/// The command that runs the program with the arguments in a shell of the host, in the host's own
/// environment, under timeout(1) for that many seconds.
QString HostCommand(const QString& host, const QString& timeout, const QString& program,
                    const QStringList& arguments)
{
    QString command = "env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 HOME=" + Quoted(host) + " timeout " +
                      timeout + ' ' + Quoted(program);
    for (const QString& argument : arguments)
        command += ' ' + Quoted(ArgumentForHost(argument));
    return command;
}

/// Writes the script into the folder, as a host's path.
QString WriteScript(const QTemporaryDir& folder, const QString& name, const QString& script,
                    const QString& program)
{
    const QString host = PathOnWineHost(folder.filePath(name));
    if (!folder.isValid() || host.isEmpty())
        throw Failure("The program " + program + " of the host can be run only under Wine.");
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0 || !file.flush())
        throw Failure("The program " + program + " could not be prepared: " + file.errorString());
    return host;
}

/// Starts a shell of the host on the script, without waiting for it.
void StartShell(const QString& script, const QString& program)
{
    std::wstring commandLine = L"sh \"" + script.toStdWString() + L'"';
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(L"Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &started))
        throw Failure("The program " + program + " could not be started: " + qt_error_string(GetLastError()));
    // Wine hands a program of the host to the host, and leaves what it gives back as the new process and its
    // thread unset: closing those would close handles of this process that happen to have the same numbers,
    // such as a file being written or a face being read.
}

QByteArray Contents(const QTemporaryDir& folder, const char* name)
{
    QFile file(folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Waits for the file that the script writes last.
bool AwaitFile(const QTemporaryDir& folder, const char* name, std::chrono::milliseconds limit)
{
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!QFileInfo::exists(folder.filePath(name))) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        QThread::msleep(5);
    }
    return true;
}

} // namespace

// A Windows process under Wine can start a program of the host but not wait for it or read its output, so a
// shell runs it with its output sent to files, and writes its exit code last.
ProgramResult RunHostProgram(const QString& program, const QStringList& arguments,
                             std::chrono::milliseconds limit)
{
    const QTemporaryDir folder;
    const QString host = PathOnWineHost(folder.path());
    const QString command = HostCommand(
        host, "-k 5 " + QString::number(std::max<qint64>(1, limit.count() / 1000)), program, arguments);
    const QString script = command + " </dev/null >" + Quoted(host + "/output") + " 2>" +
                           Quoted(host + "/errors") + "\necho $? >" + Quoted(host + "/code.part") +
                           " && mv " + Quoted(host + "/code.part") + ' ' + Quoted(host + "/code") + '\n';
    StartShell(WriteScript(folder, "run.sh", script, program), program);

    if (!AwaitFile(folder, "code", limit + std::chrono::seconds(10)))
        throw Failure("The program " + program + " did not finish in time.");
    const int exitCode = Contents(folder, "code").trimmed().toInt();
    if (exitCode == kOutlasted)
        throw Failure("The program " + program + " did not finish in time.");
    if (exitCode == kNotFound)
        throw Failure("The program " + program + " could not be started: " + Contents(folder, "errors"));
    return {exitCode, Contents(folder, "output"), Contents(folder, "errors")};
}

QString PathForHost(const QString& path)
{
    const QString host = PathOnWineHost(path);
    if (host.isEmpty())
        throw Failure("The path " + path + " has no place on the host: the tests run only under Wine.");
    return host;
}

// The program runs in a session of its own, whose first process writes its number down, so that the whole
// of it can be ended: the program, and what keeps its input open.
struct HostProgram::Running {
    QTemporaryDir folder;
};

HostProgram::HostProgram(const QString& program, const QStringList& arguments)
    : mRunning(std::make_unique<Running>())
{
    const QString host = PathOnWineHost(mRunning->folder.path());
    const QString session = "echo $$ >" + Quoted(host + "/session.part") + " && mv " +
                            Quoted(host + "/session.part") + ' ' + Quoted(host + "/session") +
                            "\nsleep 600 | exec " +
                            HostCommand(host, "--foreground 600", program, arguments) + '\n';
    const QString start = "setsid sh " +
                          Quoted(WriteScript(mRunning->folder, "session.sh", session, program)) + " >" +
                          Quoted(host + "/output") + " 2>&1 </dev/null &\n";
    StartShell(WriteScript(mRunning->folder, "start.sh", start, program), program);
    if (!AwaitFile(mRunning->folder, "session", std::chrono::seconds(30)))
        throw Failure("The program " + program + " could not be started.");
}

HostProgram::~HostProgram()
{
    const QByteArray session = Contents(mRunning->folder, "session").trimmed();
    try {
        RunHostProgram("kill", {"-TERM", "--", '-' + QString::fromLatin1(session)}, std::chrono::seconds(10));
    } catch (const Failure&) {
        // It ends by itself in ten minutes.
    }
}

QByteArray HostProgram::Output() const
{
    return Contents(mRunning->folder, "output");
}

} // namespace duzo
