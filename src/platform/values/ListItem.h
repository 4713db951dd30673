#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace duzo {

/// One choice of a list: what a person reads, and the number (usually a key) that stands behind it.
struct ListItem {
    QString text;
    std::int64_t data = 0;

    bool operator==(const ListItem&) const = default;
};

using ListItems = std::vector<ListItem>;

} // namespace duzo
