#include "support/sandbox/AccessDrivers.h"

namespace duzo {

const char* Describe(AccessDrivers drivers)
{
    switch (drivers) {
    case AccessDrivers::Only32Bit:
        return "only the 32-bit Jet driver";
    case AccessDrivers::Engine64Bit:
        return "the 64-bit Access Database Engine";
    case AccessDrivers::None:
        return "no Access driver";
    }
    return "";
}

} // namespace duzo
