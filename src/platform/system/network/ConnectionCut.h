#pragma once

#include "platform/values/Failure.h"

namespace duzo {

/// A transfer that broke off after the server had taken the connection. Unlike a server that cannot be
/// reached or stays silent, this one may well answer the next request.
class ConnectionCut : public Failure {
public:
    using Failure::Failure;
};

} // namespace duzo
