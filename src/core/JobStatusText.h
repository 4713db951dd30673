#pragma once

#include "core/Statuses.h"
#include "platform/values/Text.h"

namespace duzo {

/// A job's status as lists word it: "Job DONE". Empty for a visit, a quote appointment or an unknown code.
inline QString JobStatusText(const QString& status)
{
    if (SameText(status, DiaryStatus::Job))
        return "Job NOT DONE";
    if (SameText(status, DiaryStatus::JobCancelled))
        return "Job CANCELLED";
    if (SameText(status, DiaryStatus::JobInvoiced))
        return "Job INVOICED";
    return IsDoneJob(status) ? "Job DONE" : "";
}

} // namespace duzo
