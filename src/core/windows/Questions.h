#pragma once

#include "platform/widgets/Messages.h"

// What several windows ask in the same words.

namespace duzo {

inline bool ConfirmClosingUnsaved(const QString& title = kSystemTitle)
{
    return Confirm("Close without saving changes?", title);
}

} // namespace duzo
