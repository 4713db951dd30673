#include "Confinement.h"

#include "support/sandbox/WhichSystem.h"

#include <QCoreApplication>
#include <QDir>

#include <windows.h>

namespace duzo::restless {
namespace {

/// Whether the system lets this process start another, though its job allows it no more than itself.
bool CanStartAProgram()
{
    // Suspended, it does nothing before it is ended.
    std::wstring program = QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdWString();
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), program.data(), nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started))
        return false;
    TerminateProcess(started.hProcess, 1);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

} // namespace

QString ConfineProcessTo(const QString&)
{
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_ACTIVE_PROCESS | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    limits.BasicLimitInformation.ActiveProcessLimit = 1;
    // The job lives as long as the process, whose handle to it is never closed.
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job || !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ||
        !AssignProcessToJobObject(job, GetCurrentProcess()))
        qFatal("The process could not be confined: %s", qPrintable(qt_error_string(GetLastError())));
    if (!CanStartAProgram())
        return {};
    return UnderWine() ? "Wine accepts a job object's limits but does not enforce them"
                       : "the system did not enforce the job object's limit on programs";
}

} // namespace duzo::restless
