#pragma once

namespace duzo {

/// Whether the tests run on Windows, where a few promises are kept in the system's own way.
bool OnWindows();

/// Whether this Windows program runs under Wine, whose host is Linux.
bool UnderWine();

} // namespace duzo
