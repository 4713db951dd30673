#pragma once

namespace duzo::maintenance {

/// The last thing before the program ends: makes the backups that are switched on, and closes the connection.
/// A failure is reported, and stops neither the other backups nor the exit.
void FinishUp();

} // namespace duzo::maintenance
