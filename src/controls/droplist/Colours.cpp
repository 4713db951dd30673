#include "controls/droplist/Colours.h"

#include "platform/values/Failure.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace duzo::controls {
namespace {

constexpr uint kFirstSystemColour = 0x80000000;

constexpr std::array kSystemColours{
    QPalette::Mid,             // scroll bar
    QPalette::Window,          // desktop
    QPalette::Highlight,       // active title bar
    QPalette::Mid,             // inactive title bar
    QPalette::Window,          // menu
    QPalette::Base,            // window background
    QPalette::Shadow,          // window frame
    QPalette::WindowText,      // menu text
    QPalette::Text,            // window text
    QPalette::HighlightedText, // active title text
    QPalette::Mid,             // active border
    QPalette::Midlight,        // inactive border
    QPalette::Dark,            // workspace
    QPalette::Highlight,       // highlight
    QPalette::HighlightedText, // highlighted text
    QPalette::Button,          // button face
    QPalette::Dark,            // button shadow
    QPalette::PlaceholderText, // greyed text
    QPalette::ButtonText,      // button text
    QPalette::WindowText,      // inactive title text
    QPalette::Light,           // button highlight
    QPalette::Shadow,          // darkest shadow
    QPalette::Midlight,        // light edge
    QPalette::ToolTipText,     // tool-tip text
    QPalette::ToolTipBase,     // tool-tip background
};

} // namespace

QColor ToColour(uint value)
{
    if (value <= 0xFFFFFF)
        return QColor(qBlue(value), qGreen(value), qRed(value));
    if (value < kFirstSystemColour || value - kFirstSystemColour >= kSystemColours.size())
        throw Failure(QString("%1 is not a colour.").arg(value, 0, 16));
    return QGuiApplication::palette().color(kSystemColours[value - kFirstSystemColour]);
}

} // namespace duzo::controls
