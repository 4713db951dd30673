#pragma once

// How the rights of a copy are made from those of its source, in the system's own form, apart from any file
// so that descriptors made in memory can show it.

#include <windows.h>

#include <vector>

namespace duzo {

/// The self-relative descriptor of a new copy of a file whose descriptor is `source`, for the user of the
/// security identifier `user`. Its list holds every entry of the source's that applies to the file itself, in
/// the same order, for order decides what a list grants: those that the source inherits from its folder too,
/// made its own, and none that only passes rights on to what a folder holds. It takes nothing from the copy's
/// folder. The user has every right to the copy, which is theirs to change, to put in place and to remove: an
/// entry that grants it comes first where none grants it ahead of every entry that refuses. A source whose
/// descriptor cannot be read (none), or whose list is missing and so lets everybody in, gives a copy for the
/// user alone. Empty when it cannot be made.
std::vector<BYTE> DescriptorOfACopy(PSECURITY_DESCRIPTOR source, PSID user);

/// Whether the descriptor's list lets nobody but the user and the system itself have any right to its file,
/// whether it inherits its entries or not. An entry for the system itself is no reader, for Wine gives one to
/// every file. False for a missing list, which lets everybody in, and for one that cannot be told.
bool GrantsTheUserAlone(PSECURITY_DESCRIPTOR descriptor, PSID user);

} // namespace duzo
