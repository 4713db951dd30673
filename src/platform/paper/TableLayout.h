#pragma once

#include "platform/paper/PageFlow.h"

namespace duzo {

/// Lays a table out from the position on, and leaves the position below it. Pages break between
/// rows; only a row taller than a page is split.
void LayOutTable(const Table& table, PageFlow& flow);

} // namespace duzo
