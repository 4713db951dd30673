#pragma once

#include "Moves.h"
#include "support/harness/Harness.h"

namespace duzo::restless {

/// Chooses among all that can be done now, and prefers what it has not tried yet.
class User {
public:
    User(Dice& dice, Harness& harness) : mDice(dice), mHarness(harness) {}

    void TakeStep();

private:
    Moves MainWindowMoves();
    /// Counts one more step in the window, and gives its count.
    int StayIn(const QString& window);
    int AppealOf(const Move& move);
    void MakeOneOf(const Moves& moves);
    void UseMenus();
    void TurnToAnyWindow();
    void CloseAnyWindow();

    Dice& mDice;
    Harness& mHarness;
    QHash<QString, int> mTimesMade;
    QHash<QString, int> mLikings;
    /// The steps taken in each window that is open.
    std::map<QString, int> mStays;
};

} // namespace duzo::restless
