#pragma once

#include "platform/values/Money.h"

#include <QStringList>
#include <iterator>
#include <random>

namespace duzo::samplebook {

/// Chance that comes out the same on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(unsigned seed) : mEngine(seed) {}

    /// Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(mEngine() % (high - low + 1)); }
    bool Percent(int chance) { return Between(1, 100) <= chance; }
    /// A multiple of five dollars.
    Money Price(int lowDollars, int highDollars)
    {
        return Money::FromCents(Between(lowDollars / 5, highDollars / 5) * 500);
    }
    QString Digits(int count)
    {
        QString digits;
        while (digits.size() < count)
            digits += QString::number(Between(0, 9));
        return digits;
    }
    template <class Items>
    const auto& OneOf(const Items& items)
    {
        return items[Between(0, static_cast<int>(std::size(items)) - 1)];
    }

private:
    std::mt19937 mEngine;
};

} // namespace duzo::samplebook
