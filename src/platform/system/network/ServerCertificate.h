#pragma once

#include <QUrl>

#include <curl/curl.h>

namespace duzo {

/// What keeps a server's certificate from being taken.
enum class CertificateFault {
    None,
    Untrusted,   ///< it leads to no root that the system trusts
    OtherServer, ///< it is made out to another name or address
    OutOfDate,   ///< it has expired, or is not valid yet
    Other,
};

/// Whether the certificate that the server of this transfer has shown, once its connection stands and before
/// anything is sent, leads to a root that the system trusts and names the host of `url`; a fault where an
/// address that asks for TLS has none. Where TLS is the system's own, the system's check of it is asked again
/// here, as not every one makes it by itself. Private to this folder.
CertificateFault ServerCertificateFault(CURL* handle, const QUrl& url);

/// Why the TLS library refused the server's certificate in the handshake, as far as it says.
CertificateFault HandshakeCertificateFault(CURL* handle);

} // namespace duzo
