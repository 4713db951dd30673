#include "Confinement.h"

#include <QtGlobal>

#include <windows.h>

namespace duzo::restless {

void ConfineProcessTo(const QString&)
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
}

} // namespace duzo::restless
