#pragma once

#include "Bench.h"

namespace duzo::bench {

/// Runs one command, which has a name of its own, and measures it.
using Measure = std::function<void(const QString& name, const Work& command)>;

/// Ends the name of each command that lays out pages, or removes years of records.
inline const QString kInBulk = " (bulk)";

/// Starts the program on the open sample book, goes through what its user does every day or every month, and
/// ends it. Every question is answered with Yes. Left out are the commands whose job is the whole book: the
/// backups, the imports, rescheduling everyone and the recalculations.
void RunEverydayCommands(Harness& program, const Measure& measure);

} // namespace duzo::bench
