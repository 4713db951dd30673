#include "platform/system/network/ServerCertificate.h"

namespace duzo {
namespace {

// OpenSSL's reasons for refusing a chain, which curl hands on as they are. The first is also what curl holds
// until the chain has passed, and so what is left where curl itself then refuses the host's name.
constexpr long kNotRecorded = 1;
constexpr long kUnableToGetIssuer = 2;
constexpr long kSignatureFailure = 7;
constexpr long kNotYetValid = 9;
constexpr long kExpired = 10;
constexpr long kSelfSigned = 18;
constexpr long kSelfSignedInChain = 19;
constexpr long kUnableToGetLocalIssuer = 20;
constexpr long kUnableToVerifyLeaf = 21;
constexpr long kHostMismatch = 62;
constexpr long kAddressMismatch = 64;

} // namespace

// OpenSSL has checked the certificate in the handshake, and refused the connection if it does not verify.
CertificateFault ServerCertificateFault(CURL*, const QUrl&)
{
    return CertificateFault::None;
}

CertificateFault HandshakeCertificateFault(CURL* handle)
{
    long reason = 0;
    if (curl_easy_getinfo(handle, CURLINFO_SSL_VERIFYRESULT, &reason) != CURLE_OK)
        return CertificateFault::Other;
    switch (reason) {
    case kUnableToGetIssuer:
    case kSignatureFailure:
    case kSelfSigned:
    case kSelfSignedInChain:
    case kUnableToGetLocalIssuer:
    case kUnableToVerifyLeaf:
        return CertificateFault::Untrusted;
    case kNotYetValid:
    case kExpired:
        return CertificateFault::OutOfDate;
    case kNotRecorded:
    case kHostMismatch:
    case kAddressMismatch:
        return CertificateFault::OtherServer;
    default:
        return CertificateFault::Other;
    }
}

} // namespace duzo
