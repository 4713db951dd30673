#include "platform/system/network/Transfer.h"

#include "platform/system/network/ConnectionCut.h"
#include "platform/system/network/TrustedRoots.h"

#include <QFile>

namespace duzo {
namespace {

Failure CertificateRefused(CertificateFault fault)
{
    const QString refused = "The server's certificate could not be verified";
    switch (fault) {
    case CertificateFault::Untrusted:
        return Failure(refused + ": it does not come from an authority that this computer trusts.");
    case CertificateFault::OtherServer:
        return Failure(refused + ": it is made out to another server.");
    case CertificateFault::OutOfDate:
        return Failure(refused + ": it has expired, or is not valid yet.");
    default:
        return Failure(refused + '.');
    }
}

} // namespace

Seam<QString()> TrustedRootsFile([] { return QString(); });

Transfer::Transfer(const QUrl& url, const char* protocols, const TimeLimits& limits)
    : mLongestSilence(limits.silence), mUrl(url), mHandle(curl_easy_init(), curl_easy_cleanup)
{
    if (!mHandle)
        throw Failure("The network library could not be started.");
    if (!url.isValid() || url.host().isEmpty())
        throw Failure("The server's address is not valid.");

    Set(CURLOPT_ERRORBUFFER, mErrorText);
    Set(CURLOPT_URL, url.toEncoded().constData());
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_SSL_OPTIONS, CertificateCheckOptions());
    if (const QString roots = TrustedRootsFile(); !roots.isEmpty()) {
        Set(CURLOPT_CAINFO, QFile::encodeName(roots).constData());
        // Else the folder of the system's roots would be trusted as well.
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    Set(CURLOPT_PREREQFUNCTION, &Transfer::VerifyServer);
    Set(CURLOPT_PREREQDATA, this);
    if (IsLoopback(url))
        Set(CURLOPT_PROXY, "");

    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.whole.count()));
    // Without this, a name look-up that hangs is waited for even after the time limit.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, &Transfer::WatchForSilence);
    Set(CURLOPT_XFERINFODATA, this);
}

void Transfer::SetList(CURLoption option, const QByteArrayList& items)
{
    mList.reset();
    for (const QByteArray& item : items) {
        curl_slist* const head = curl_slist_append(mList.get(), item.constData());
        if (!head)
            throw std::bad_alloc();
        if (!mList)
            mList.reset(head);
    }
    Set(option, mList.get());
}

void Transfer::Perform()
{
    mLastMovement = Clock::now();
    Check(curl_easy_perform(mHandle.get()));
}

int Transfer::WatchForSilence(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent)
{
    auto& transfer = *static_cast<Transfer*>(self);
    if (received + sent != transfer.mBytesMoved) {
        transfer.mBytesMoved = received + sent;
        transfer.mLastMovement = Clock::now();
    }
    return Clock::now() - transfer.mLastMovement > transfer.mLongestSilence;
}

int Transfer::VerifyServer(void* self, char*, char*, int, int)
{
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.mCertificateFault = ServerCertificateFault(transfer.mHandle.get(), transfer.mUrl);
    return transfer.mCertificateFault == CertificateFault::None ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

void Transfer::Check(CURLcode result) const
{
    if (result != CURLE_OK && mCertificateFault != CertificateFault::None)
        throw CertificateRefused(mCertificateFault);
    switch (result) {
    case CURLE_OK:
        return;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_ABORTED_BY_CALLBACK:
        throw Failure("The server did not answer in time.");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        throw Failure("The server could not be reached.");
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        throw ConnectionCut("The server closed the connection before its reply was complete.");
    case CURLE_PEER_FAILED_VERIFICATION:
        throw CertificateRefused(HandshakeCertificateFault(mHandle.get(), QString::fromUtf8(mErrorText)));
    case CURLE_WRITE_ERROR:
        throw ConnectionCut("The server's reply is too large.");
    case CURLE_SSL_CONNECT_ERROR:
        // Windows' TLS refuses an expired certificate as a handshake that failed, and names why in the text.
        if (const CertificateFault fault =
                HandshakeCertificateFault(mHandle.get(), QString::fromUtf8(mErrorText));
            fault != CertificateFault::Other)
            throw CertificateRefused(fault);
        [[fallthrough]];
    default:
        throw Failure(*mErrorText ? mErrorText : curl_easy_strerror(result));
    }
}

bool IsLoopback(const QUrl& url)
{
    return QStringList{"localhost", "127.0.0.1", "::1"}.contains(url.host());
}

} // namespace duzo
