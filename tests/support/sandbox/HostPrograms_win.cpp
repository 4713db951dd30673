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

} // namespace

// A Windows process under Wine can start a program of the host but not wait for it or read its output, so a
// shell runs it with its output sent to files, and writes its exit code last.
ProgramResult RunHostProgram(const QString& program, const QStringList& arguments,
                             std::chrono::milliseconds limit)
{
    const QTemporaryDir folder;
    const QString host = PathOnWineHost(folder.path());
    if (!folder.isValid() || host.isEmpty())
        throw Failure("The program " + program + " of the host can be run only under Wine.");

    QString command = "env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 HOME=" + Quoted(host) + " timeout -k 5 " +
                      QString::number(std::max<qint64>(1, limit.count() / 1000)) + ' ' + Quoted(program);
    for (const QString& argument : arguments)
        command += ' ' + Quoted(ArgumentForHost(argument));
    const QString script = command + " </dev/null >" + Quoted(host + "/output") + " 2>" +
                           Quoted(host + "/errors") + "\necho $? >" + Quoted(host + "/code.part") +
                           " && mv " + Quoted(host + "/code.part") + ' ' + Quoted(host + "/code") + '\n';
    QFile scriptFile(folder.filePath("run.sh"));
    if (!scriptFile.open(QIODevice::WriteOnly) || scriptFile.write(script.toUtf8()) < 0 ||
        !scriptFile.flush())
        throw Failure("The program " + program + " could not be prepared: " + scriptFile.errorString());
    scriptFile.close();

    std::wstring commandLine = L"sh \"" + (host + "/run.sh").toStdWString() + L'"';
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(L"Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &started))
        throw Failure("The program " + program + " could not be started: " + qt_error_string(GetLastError()));
    // Wine hands a program of the host to the host, and leaves what it gives back as the new process and its
    // thread unset: closing those would close handles of this process that happen to have the same numbers,
    // such as a file being written or a face being read.

    QFile code(folder.filePath("code"));
    const auto giveUp = std::chrono::steady_clock::now() + limit + std::chrono::seconds(10);
    while (!code.exists()) {
        if (std::chrono::steady_clock::now() > giveUp)
            throw Failure("The program " + program + " did not finish in time.");
        QThread::msleep(5);
    }
    const auto contents = [&](const char* name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const int exitCode = contents("code").trimmed().toInt();
    if (exitCode == kOutlasted)
        throw Failure("The program " + program + " did not finish in time.");
    if (exitCode == kNotFound)
        throw Failure("The program " + program + " could not be started: " + contents("errors"));
    return {exitCode, contents("output"), contents("errors")};
}

} // namespace duzo
