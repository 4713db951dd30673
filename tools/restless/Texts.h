#pragma once

#include "Dice.h"
#include "platform/widgets/GridData.h"

// What the user types. Most of it suits its field, or no record would ever be saved; the rest is hostile.

namespace duzo::restless {

QString AnyText(Dice& dice);
QString WholeNumberText(Dice& dice);
QString TextFor(const QWidget& field, Dice& dice);
QString TextFor(const GridColumn& column, Dice& dice);

} // namespace duzo::restless
