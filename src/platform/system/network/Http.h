#pragma once

#include "platform/system/network/TimeLimits.h"

#include <QByteArray>
#include <QUrl>

namespace duzo {

/// No reply is read beyond this size, so that a server gone wrong cannot exhaust the memory.
inline constexpr qsizetype kLargestHttpBody = 64 * 1024 * 1024;

struct HttpReply {
    int status = 0;
    QByteArray contentEncoding; ///< in lower case; empty for a plain body
    QByteArray body;            ///< as it arrived, still encoded
};

/// Posts URL-encoded form data and waits for the whole reply, which may be "deflate"-encoded.
/// Redirections are not followed. Throws Failure, or its kind ConnectionCut, when no complete reply arrives.
HttpReply PostForm(const QUrl& url, const QByteArray& formData, const TimeLimits& limits);

} // namespace duzo
