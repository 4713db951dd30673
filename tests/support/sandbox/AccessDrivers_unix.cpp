#include "support/sandbox/AccessDrivers.h"

#include <stdexcept>

namespace duzo {

MachineWithAccessDrivers::MachineWithAccessDrivers(AccessDrivers)
{
    throw std::logic_error("Linux reads Jet files through mdbtools' programs, and has no Access drivers");
}

MachineWithAccessDrivers::~MachineWithAccessDrivers() = default;

} // namespace duzo
