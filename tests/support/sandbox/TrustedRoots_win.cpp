#include "support/sandbox/TrustedRoots.h"

#include "platform/system/Files.h"
#include "platform/values/Failure.h"

#include <windows.h>

#include <wincrypt.h>

#include <gtest/gtest.h>

namespace duzo {

struct TrustedRoot::Held {
    HCERTSTORE roots = nullptr;
    PCCERT_CONTEXT added = nullptr;
};

TrustedRoot::TrustedRoot(const QString& certificate) : mHeld(std::make_unique<Held>())
{
    const QByteArray pem = ReadFile(certificate);
    DWORD size = 0;
    if (!CryptStringToBinaryA(pem.constData(), static_cast<DWORD>(pem.size()), CRYPT_STRING_BASE64HEADER,
                              nullptr, &size, nullptr, nullptr))
        throw Failure("The root certificate " + certificate + " could not be read.");
    QByteArray der(static_cast<qsizetype>(size), '\0');
    if (!CryptStringToBinaryA(pem.constData(), static_cast<DWORD>(pem.size()), CRYPT_STRING_BASE64HEADER,
                              reinterpret_cast<BYTE*>(der.data()), &size, nullptr, nullptr))
        throw Failure("The root certificate " + certificate + " could not be read.");

    // The user's own roots, which the system's check of a chain reads with the computer's. Not the
    // computer's, which Wine fills from the host's roots as processes open them: a root put there was lost
    // while other tests ran.
    mHeld->roots =
        CertOpenStore(CERT_STORE_PROV_SYSTEM_REGISTRY_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
    if (!mHeld->roots)
        throw Failure("The store of root certificates could not be opened: " +
                      qt_error_string(GetLastError()));
    if (!CertAddEncodedCertificateToStore(mHeld->roots, X509_ASN_ENCODING,
                                          reinterpret_cast<const BYTE*>(der.constData()), size,
                                          CERT_STORE_ADD_NEW, &mHeld->added)) {
        const DWORD error = GetLastError();
        CertCloseStore(mHeld->roots, 0);
        throw Failure("The root certificate could not be trusted: " + qt_error_string(error));
    }
    // A change reaches the registry only when the store is told to write it.
    CertControlStore(mHeld->roots, 0, CERT_STORE_CTRL_COMMIT, nullptr);
}

TrustedRoot::~TrustedRoot()
{
    // A root left behind would be trusted by the tests that come after.
    if (!CertDeleteCertificateFromStore(mHeld->added) ||
        !CertControlStore(mHeld->roots, 0, CERT_STORE_CTRL_COMMIT, nullptr))
        ADD_FAILURE() << "A root certificate could not be taken from the trusted ones again: "
                      << qt_error_string(GetLastError()).toStdString();
    CertCloseStore(mHeld->roots, 0);
}

} // namespace duzo
