#include "core/Statuses.h"

#include "platform/values/Text.h"

namespace duzo {

bool IsDoneJob(const QString& status)
{
    using namespace DiaryStatus;
    static const std::array<QString, 4> done{JobDone, JobInvoiced, JobPaid, JobUnpaid};
    return std::ranges::any_of(done, [&](const QString& code) { return SameText(status, code); });
}

DiaryKind KindOf(const QString& status)
{
    if (status.startsWith(u'V', Qt::CaseInsensitive))
        return DiaryKind::Visit;
    return status.startsWith(u'Q', Qt::CaseInsensitive) ? DiaryKind::Quote : DiaryKind::Job;
}

} // namespace duzo
