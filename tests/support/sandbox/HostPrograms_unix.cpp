#include "support/sandbox/HostPrograms.h"

namespace duzo {

bool UnderWine()
{
    return false;
}

ProgramResult RunHostProgram(const QString& program, const QStringList& arguments,
                             std::chrono::milliseconds limit)
{
    return RunProgram(program, arguments, limit);
}

} // namespace duzo
