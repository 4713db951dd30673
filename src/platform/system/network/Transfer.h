#pragma once

#include "platform/system/network/ServerCertificate.h"
#include "platform/system/network/TimeLimits.h"

#include <QString>
#include <QUrl>

#include <curl/curl.h>
#include <memory>

namespace duzo {

/// One blocking libcurl transfer, with what HTTP and SMTP share: time limits, verified TLS and the
/// wording of a failure. Private to this folder.
class Transfer {
public:
    /// `protocols` lists the schemes that `url` may have, as in "http,https".
    Transfer(const QUrl& url, const char* protocols, const TimeLimits& limits);

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    template <typename Value>
    void Set(CURLoption option, Value value)
    {
        Check(curl_easy_setopt(mHandle.get(), option, value));
    }

    /// Sets an option that takes a list of texts. A transfer holds one such list.
    void SetList(CURLoption option, const QByteArrayList& items);

    /// Throws Failure unless the transfer completes.
    void Perform();

    CURL* Handle() const { return mHandle.get(); }

private:
    using Clock = std::chrono::steady_clock;

    static int WatchForSilence(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);
    static int VerifyServer(void* self, char*, char*, int, int);
    void Check(CURLcode result) const;

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mList{nullptr, curl_slist_free_all};
    char mErrorText[CURL_ERROR_SIZE] = {};
    std::chrono::milliseconds mLongestSilence;
    Clock::time_point mLastMovement;
    curl_off_t mBytesMoved = 0;
    QUrl mUrl;
    CertificateFault mCertificateFault = CertificateFault::None;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mHandle;
};

/// True for an address on this computer, whose traffic nobody else can read.
bool IsLoopback(const QUrl& url);

} // namespace duzo
