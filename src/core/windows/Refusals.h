#pragma once

#include "platform/widgets/Focus.h"
#include "platform/widgets/Messages.h"

namespace duzo {

/// As Refuse, for the few refusals that carry the program's own title.
inline void RefuseUnderProgramTitle(const QString& text, QWidget* field = nullptr)
{
    ShowMessage({.text = text, .icon = Icon::Exclamation, .title = kProgramTitle});
    if (field)
        SetFocus(field);
}

} // namespace duzo
