#pragma once

namespace duzo {

enum class PrinterChoice {
    Ask,
    Default, ///< asks only when there is no default printer
};

} // namespace duzo
