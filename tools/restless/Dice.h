#pragma once

#include "samplebook/Dice.h"

namespace duzo::restless {

/// Chance with a temper that lasts the whole round. Many faults need the same odd value in several fields,
/// which even chances would hardly ever bring about.
class Dice : public samplebook::Dice {
public:
    using samplebook::Dice::Dice;

    bool FeelsHostile() { return Percent(mHostility); }
    /// Half of the time it is this round's favourite.
    QString OneOrTheFavourite(const QStringList& texts)
    {
        return Percent(50) ? texts[mFavourite % texts.size()] : OneOf(texts);
    }

private:
    int mHostility = OneOf(std::array{15, 35, 70});
    int mFavourite = Between(0, 1'000'000);
};

} // namespace duzo::restless
