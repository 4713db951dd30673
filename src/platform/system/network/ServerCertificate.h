#pragma once

#include <QUrl>

#include <curl/curl.h>

namespace duzo {

/// Whether the certificate that the server of this transfer has shown, once its connection stands and before
/// anything is sent, leads to a root that the system trusts and names the host of `url`; false where an
/// address that asks for TLS has none. Where TLS is the system's own, the system's check of it is asked again
/// here, as not every one makes it by itself. Private to this folder.
bool ServerCertificateVerifies(CURL* handle, const QUrl& url);

} // namespace duzo
