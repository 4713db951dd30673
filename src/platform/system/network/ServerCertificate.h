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

/// What curl is to ask of the TLS library in its check of a server's certificate, as CURLOPT_SSL_OPTIONS.
/// The systems differ here, as their TLS does.
long CertificateCheckOptions();

/// Why the TLS library refused the server's certificate in the handshake, as far as it says in what it has
/// recorded and in curl's error text for the transfer; Other where it gives no reason.
CertificateFault HandshakeCertificateFault(CURL* handle, const QString& errorText);

/// The fault that Windows' TLS names by its code in curl's text of a failed handshake, as in
/// "SEC_E_CERT_EXPIRED (0x80090328) - ..."; Other where it names none. Built on every system, for its tests.
CertificateFault FaultInWindowsText(const QString& errorText);

/// The fault of OpenSSL's reason for refusing a chain, as curl hands it on with its error text. Built on
/// every system, for its tests.
CertificateFault FaultOfOpensslReason(long reason, const QString& errorText);

} // namespace duzo
