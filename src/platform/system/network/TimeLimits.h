#pragma once

#include <chrono>

namespace duzo {

/// How long a transfer may take. Every transfer blocks its caller, so none is without a limit.
struct TimeLimits {
    std::chrono::milliseconds connect = std::chrono::seconds(3);
    /// The longest stretch in which not a byte moves either way.
    std::chrono::milliseconds silence = std::chrono::seconds(30);
    std::chrono::milliseconds whole = std::chrono::minutes(2);
};

} // namespace duzo
