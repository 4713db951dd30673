#pragma once

namespace duzo::restless {

/// Starts the program in a sandbox, takes the steps, and checks after each that all is well. The first fault
/// ends the process (Journal.h).
///
/// The seed also chooses the start: the very first run, an empty book, a book of a few clients or the small
/// sample book, in turn. Four rounds with the stand-in server follow four without.
void PlayRound(unsigned seed, int steps);

} // namespace duzo::restless
