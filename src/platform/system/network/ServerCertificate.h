#pragma once

#include <QString>

#include <curl/curl.h>

namespace duzo {

/// Whether the certificate that the server of this transfer has shown, once its connection stands and before
/// anything is sent, leads to a root that the system trusts and names the host. Where TLS is the system's
/// own, the system's check of it is asked again here, as not every one makes it by itself. Private to this
/// folder.
bool ServerCertificateVerifies(CURL* handle, const QString& host);

} // namespace duzo
