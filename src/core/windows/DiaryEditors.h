#pragma once

#include "core/windows/Navigator.h"

namespace duzo {

/// Opens a diary row in the editor of its kind; the job editor's save would make a job of any other.
inline void OpenDiaryEntry(DiaryID entry, const QString& status)
{
    switch (KindOf(status)) {
    case DiaryKind::Visit:
        return Navigate().OpenVisit(entry, {});
    case DiaryKind::Quote:
        return Navigate().OpenQuoteAppointment(entry);
    case DiaryKind::Job:
        return Navigate().OpenJob(entry, {});
    }
}

} // namespace duzo
