#pragma once

#include "pdf/ObjectWriter.h"

#include <vector>

namespace duzo::pdf {

/// A bookmark, with the place that it leads to.
struct OutlineEntry {
    QString title;
    int level; ///< 0 for the top
    Reference page;
    double top; ///< in points from the page's bottom edge
};

/// Writes the bookmarks (at least one) as a tree and returns its root.
/// Throws unless the first is at level 0 and each is at most one level below the one before.
Reference WriteOutlines(ObjectWriter& file, const std::vector<OutlineEntry>& entries);

} // namespace duzo::pdf
