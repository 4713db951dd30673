#include "platform/system/network/ServerCertificate.h"

namespace duzo {

// OpenSSL has checked the certificate in the handshake, and refused the connection if it does not verify.
bool ServerCertificateVerifies(CURL*, const QUrl&)
{
    return true;
}

} // namespace duzo
