#pragma once

#include "core/Names.h"

#include <vector>

namespace duzo {

/// Each suburb that a client has, once whatever its letter case and in order of name, with the post code
/// of its first client in upper case.
std::vector<Locality> ClientLocalities();
/// The same, of the suppliers.
std::vector<Locality> SupplierLocalities();

std::vector<Locality> InUpperCase(std::vector<Locality> localities);

} // namespace duzo
