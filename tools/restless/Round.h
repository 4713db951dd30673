#pragma once

namespace duzo::restless {

/// Starts the program in a sandbox, takes the steps, and checks after each that all is well. The first fault
/// ends the process (Journal.h).
///
/// The seed also chooses the start: of four rounds one begins with the very first run, one on an empty book
/// and two on the small sample book; four rounds with the stand-in server follow four without.
void PlayRound(unsigned seed, int steps);

} // namespace duzo::restless
