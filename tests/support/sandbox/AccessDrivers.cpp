#include "support/sandbox/AccessDrivers.h"

namespace duzo {

const char* Describe(AccessDrivers drivers)
{
    switch (drivers) {
    case AccessDrivers::Only32Bit:
        return "only the 32-bit Jet driver";
    case AccessDrivers::Engine64Bit:
        return "the 64-bit Access Database Engine";
    case AccessDrivers::RefusingEngine:
        return "a 64-bit Access Database Engine that refuses the file, beside the 32-bit Jet driver";
    case AccessDrivers::RefusingEngineAlone:
        return "a 64-bit Access Database Engine that refuses the file, and no other driver";
    case AccessDrivers::EngineAndJet:
        return "the 64-bit Access Database Engine beside the 32-bit Jet driver";
    case AccessDrivers::None:
        return "no Access driver";
    }
    return "";
}

} // namespace duzo
