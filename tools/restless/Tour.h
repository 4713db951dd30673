#pragma once

// A restless user presses any enabled menu item, button, tab and cell, types hostile text, answers questions
// at random and closes windows in any order. The program must bear it: no crash, no hang, no error report, no
// transaction left open, a sound database and right balances.
//
// A tour is made of rounds (Round.h), each in a process of its own. A round's seed settles all of it, so a
// failed one can be replayed alone; its last steps and the command for that are printed. At the end the tour
// says which windows and menu items it did not reach.

namespace duzo::restless {

struct Plan {
    unsigned firstSeed;
    int steps;
    int roundSteps;
    int jobs; ///< rounds at a time
    bool verbose;
};

/// False when a round failed.
bool MakeTour(const Plan& plan);

} // namespace duzo::restless
