#include "support/sandbox/HostPrograms.h"

namespace duzo {

ProgramResult RunHostProgram(const QString& program, const QStringList& arguments,
                             std::chrono::milliseconds limit)
{
    return RunProgram(program, arguments, limit);
}

} // namespace duzo
