#include "platform/system/network/ServerCertificate.h"

namespace duzo {

// OpenSSL has checked the certificate in the handshake, and refused the connection if it does not verify.
CertificateFault ServerCertificateFault(CURL*, const QUrl&)
{
    return CertificateFault::None;
}

// OpenSSL asks no revocation server unless it is told to.
long CertificateCheckOptions()
{
    return 0;
}

CertificateFault HandshakeCertificateFault(CURL* handle, const QString& errorText)
{
    // Other TLS libraries record reasons of their own in the same place, some as flags.
    if (!QByteArrayView(curl_version_info(CURLVERSION_NOW)->ssl_version).startsWith("OpenSSL"))
        return CertificateFault::Other;
    long reason = 0;
    if (curl_easy_getinfo(handle, CURLINFO_SSL_VERIFYRESULT, &reason) != CURLE_OK)
        return CertificateFault::Other;
    return FaultOfOpensslReason(reason, errorText);
}

} // namespace duzo
