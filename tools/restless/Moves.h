#pragma once

#include "Texts.h"

class QWidget;

namespace duzo {
class Form;
}

namespace duzo::restless {

/// Something that the user could do now.
struct Move {
    QString name;
    int weight;
    /// Notes the step and takes it.
    std::function<void()> make;
    /// It leads away from the window, which appeals more the longer the user has been there.
    bool leaves = false;
};
using Moves = std::vector<Move>;

/// The weight of an ordinary move.
inline constexpr int kUsual = 10;

/// What can be done with the controls that the window shows, with its keys and its close box.
Moves MovesIn(Form& form, Dice& dice);

/// An open list, menu or calendar takes all input until it is closed.
void UsePopup(QWidget& popup, Dice& dice);

} // namespace duzo::restless
