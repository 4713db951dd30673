#pragma once

#include "standin/Reply.h"

namespace duzo::standin {

/// The sound reply to a request within a session. The data is that of a made-up franchisee (number
/// 4021, "Hillside Mowing") in division 1, which has three services; there are three clients.
Reply UsualReplyTo(const Request& request);

} // namespace duzo::standin
