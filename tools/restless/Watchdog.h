#pragma once

namespace duzo::restless {

/// Unless it is wound up again within so many seconds, says that the program hangs and aborts the process,
/// so that the sanitizers, where there are any, tell where the program was.
void WindUpWatchdog(unsigned seconds);

} // namespace duzo::restless
