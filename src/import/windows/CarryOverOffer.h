#pragma once

#include <QString>

#include <optional>

namespace duzo::importing {

/// Gives the path of a database that the program can open in place of this file: the same file as it is,
/// unless it is a Jet file. That is carried over first, if the user agrees; otherwise there is no path.
std::optional<QString> CarryOverIfJet(const QString& path);

} // namespace duzo::importing
