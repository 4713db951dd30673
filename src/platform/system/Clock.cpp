#include "platform/system/Clock.h"

#include <QDateTime>

namespace duzo {
namespace {

DateTime stoppedAt;

} // namespace

DateTime Now()
{
    if (!stoppedAt.IsNull())
        return stoppedAt;
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date(), now.time().addMSecs(-now.time().msec())};
}

void SetClock(const DateTime& moment)
{
    stoppedAt = moment;
}

} // namespace duzo
