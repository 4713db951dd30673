#pragma once

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Focus.h"
#include "platform/widgets/Messages.h"

namespace duzo {

/// Whether an item of the list is selected. If not, it refuses with this text and turns to the list.
inline bool RequireChoice(ComboBox* list, const QString& refusal)
{
    if (!list->ListIndex())
        Refuse(refusal, list);
    return list->ListIndex().has_value();
}

/// As Refuse, for the few refusals that carry the program's own title.
inline void RefuseUnderProgramTitle(const QString& text, QWidget* field = nullptr)
{
    ShowMessage({.text = text, .icon = Icon::Exclamation, .title = kProgramTitle});
    if (field)
        SetFocus(field);
}

} // namespace duzo
