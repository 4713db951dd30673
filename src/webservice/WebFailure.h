#pragma once

#include "platform/values/Failure.h"

namespace duzo::webservice {

/// A web call that failed. Its description never holds a password or a session key.
class WebFailure : public Failure {
public:
    /// Each is also the failure's number.
    enum class Cause {
        SessionAlreadyOpen = 38901,
        NoConnection,   ///< the server cannot be reached, cannot be trusted, or stays silent
        CutOff,         ///< the server is there, but the call broke off, as for a file that is too large
        SessionExpired, ///< the server no longer knows the session, and did not run the method
        BadReply,       ///< an HTTP error, or a reply that cannot be read
    };

    WebFailure(Cause cause, const QString& description) : Failure(description, static_cast<int>(cause)) {}

    bool Is(Cause cause) const { return Number() == static_cast<int>(cause); }
};

} // namespace duzo::webservice
