#pragma once

#include "platform/system/Programs.h"

namespace duzo {

/// Runs one of the machine's own programs that check what the program makes (qpdf, poppler, unrtf, openssl),
/// as RunProgram does. Under Wine they are Linux's, and the files that the arguments name are handed to them
/// by their paths there.
ProgramResult RunHostProgram(const QString& program, const QStringList& arguments,
                             std::chrono::milliseconds limit);

} // namespace duzo
