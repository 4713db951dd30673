#pragma once

#include "platform/system/Seam.h"

#include <QString>

#include <optional>

namespace duzo {

/// Asks for a folder that exists; nothing when cancelled.
extern Seam<std::optional<QString>(const QString& title)> AskForFolder;

} // namespace duzo
