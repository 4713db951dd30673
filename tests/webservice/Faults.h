#pragma once

#include "platform/values/Failure.h"
#include "standin/StandInServer.h"
#include "webservice/KWS.h"

#include <QScopedValueRollback>

namespace duzo::webservice {

using standin::Reply;
using standin::StandInServer;

/// Every way in which a server that is there can let a call down, with a part of what the user is told.
inline const std::vector<std::pair<Reply, const char*>>& ServerFaults()
{
    static const std::vector<std::pair<Reply, const char*>> faults{
        {Reply::Hang(), "did not answer in time"},         {Reply::Close(), "closed the connection"},
        {Reply::CutShort(), "closed the connection"},      {Reply::HttpError(500), "HTTP error 500"},
        {Reply::HttpError(302), "HTTP error 302"},         {Reply::BrokenXML(), "could not be read"},
        {Reply::BrokenDeflate(), "could not be unpacked"},
    };
    return faults;
}

/// While it lives, a server that hangs is given up after about a second.
class ShortWaits {
    static constexpr TimeLimits kShort{.silence = std::chrono::seconds(1)};

    QScopedValueRollback<TimeLimits> mBrief{LimitsFor(Patience::Brief), kShort};
    QScopedValueRollback<TimeLimits> mNormal{LimitsFor(Patience::Normal), kShort};
};

/// The description of the Failure that `work` throws; empty when it throws none.
inline std::string FailureOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
}

} // namespace duzo::webservice
