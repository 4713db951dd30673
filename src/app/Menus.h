#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace duzo {

/// Stands in a caption for the name of the tax.
inline constexpr auto kTaxNameMark = "{tax}";

/// A command, a menu of further items, or, with no caption, a separator.
struct MenuItem {
    QString caption;
    QString name;
    std::function<void()> command;
    QString activity; ///< sent to the franchise server before the command runs
    std::function<bool()> isEnabled;
    std::vector<MenuItem> items;
};

/// The menu bar.
const std::vector<MenuItem>& Menus();

} // namespace duzo
