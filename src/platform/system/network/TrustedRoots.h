#pragma once

#include "platform/system/Seam.h"

#include <QString>

namespace duzo {

/// A file of root certificates, in PEM, that a server's certificate must lead to in place of those that the
/// system trusts; empty for the system's own. Only tests give one, and only where TLS is OpenSSL's: Windows
/// checks the chain against its own stores all the same (ServerCertificate.h).
extern Seam<QString()> TrustedRootsFile;

} // namespace duzo
