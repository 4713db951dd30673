#include "platform/system/network/ServerCertificate.h"

#include <QHostAddress>
#include <QScopeGuard>
#include <QStringList>

#include <windows.h>

#define SECURITY_WIN32
#include <schannel.h>
#include <security.h>
#include <wincrypt.h>

namespace duzo {
namespace {

/// Whether the certificate names this address among its subject's other names, as an address: a name that is
/// written like one does not count.
bool NamesAddress(PCCERT_CONTEXT certificate, const QHostAddress& address)
{
    QByteArray wanted;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 number = address.toIPv4Address();
        for (const int shift : {24, 16, 8, 0})
            wanted.append(static_cast<char>(number >> shift));
    } else {
        const Q_IPV6ADDR number = address.toIPv6Address();
        wanted = QByteArray(reinterpret_cast<const char*>(number.c), sizeof number.c);
    }

    const CERT_INFO& info = *certificate->pCertInfo;
    const PCERT_EXTENSION extension =
        CertFindExtension(szOID_SUBJECT_ALT_NAME2, info.cExtension, info.rgExtension);
    CERT_ALT_NAME_INFO* names = nullptr;
    DWORD size = 0;
    if (!extension ||
        !CryptDecodeObjectEx(X509_ASN_ENCODING, X509_ALTERNATE_NAME, extension->Value.pbData,
                             extension->Value.cbData, CRYPT_DECODE_ALLOC_FLAG, nullptr, &names, &size))
        return false;
    const auto freeNames = qScopeGuard([&] { LocalFree(names); });
    for (DWORD index = 0; index < names->cAltEntry; ++index) {
        const CERT_ALT_NAME_ENTRY& name = names->rgAltEntry[index];
        if (name.dwAltNameChoice == CERT_ALT_NAME_IP_ADDRESS &&
            QByteArrayView(name.IPAddress.pbData, name.IPAddress.cbData) == wanted)
            return true;
    }
    return false;
}

/// What the chain's own status says is wrong with it. Not every system's check of a chain refuses each of
/// these (Wine's passes one that leads to no root at all), so each is refused here.
CertificateFault FaultOf(DWORD trust)
{
    if (trust &
        (CERT_TRUST_IS_UNTRUSTED_ROOT | CERT_TRUST_IS_PARTIAL_CHAIN | CERT_TRUST_IS_NOT_SIGNATURE_VALID))
        return CertificateFault::Untrusted;
    if (trust & CERT_TRUST_IS_NOT_TIME_VALID)
        return CertificateFault::OutOfDate;
    // Only a certificate that outlasts its issuer is no fault, as the system holds.
    if (trust & ~CERT_TRUST_IS_NOT_TIME_NESTED)
        return CertificateFault::Other;
    return CertificateFault::None;
}

/// The fault that the system's check of a chain found.
CertificateFault FaultOf(const CERT_CHAIN_POLICY_STATUS& status)
{
    switch (static_cast<HRESULT>(status.dwError)) {
    case S_OK:
        return CertificateFault::None;
    case CERT_E_UNTRUSTEDROOT:
    case CERT_E_CHAINING:
    case TRUST_E_CERT_SIGNATURE:
        return CertificateFault::Untrusted;
    case CERT_E_CN_NO_MATCH:
        return CertificateFault::OtherServer;
    case CERT_E_EXPIRED:
        return CertificateFault::OutOfDate;
    default:
        return CertificateFault::Other;
    }
}

} // namespace

// Schannel checks the certificate itself where Windows makes that check, but Wine's takes any certificate; so
// the chain that the server has shown is checked here too, by the system's own rules for a server of TLS.
CertificateFault ServerCertificateFault(CURL* handle, const QUrl& url)
{
    curl_tlssessioninfo* session = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_TLS_SSL_PTR, &session) != CURLE_OK || !session)
        return CertificateFault::Other;
    // Without TLS there is nothing to check, where the address asks for none from the start.
    if (!session->internals)
        return QStringList{"https", "smtps"}.contains(url.scheme()) ? CertificateFault::Other
                                                                    : CertificateFault::None;
    if (session->backend != CURLSSLBACKEND_SCHANNEL)
        return CertificateFault::Other;

    PCCERT_CONTEXT certificate = nullptr;
    if (QueryContextAttributesW(static_cast<CtxtHandle*>(session->internals), SECPKG_ATTR_REMOTE_CERT_CONTEXT,
                                &certificate) != SEC_E_OK ||
        !certificate)
        return CertificateFault::Other;
    const auto freeCertificate = qScopeGuard([&] { CertFreeCertificateContext(certificate); });

    char serverUse[] = szOID_PKIX_KP_SERVER_AUTH;
    char* uses[] = {serverUse};
    CERT_CHAIN_PARA wanted{};
    wanted.cbSize = sizeof wanted;
    wanted.RequestedUsage.dwType = USAGE_MATCH_TYPE_AND;
    wanted.RequestedUsage.Usage.cUsageIdentifier = 1;
    wanted.RequestedUsage.Usage.rgpszUsageIdentifier = uses;
    // Whether the certificate has been revoked is left to Schannel (CertificateCheckOptions).
    PCCERT_CHAIN_CONTEXT chain = nullptr;
    if (!CertGetCertificateChain(nullptr, certificate, nullptr, certificate->hCertStore, &wanted, 0, nullptr,
                                 &chain))
        return CertificateFault::Other;
    const auto freeChain = qScopeGuard([&] { CertFreeCertificateChain(chain); });
    if (const CertificateFault fault = FaultOf(chain->TrustStatus.dwErrorStatus);
        fault != CertificateFault::None)
        return fault;

    // The system's check compares the host with the names that the certificate holds, and not every one
    // compares an address with the addresses it holds: Wine's refuses those and takes an address written as a
    // name. So an address is compared here, and the system checks the rest.
    const QHostAddress address(url.host());
    if (!address.isNull() && !NamesAddress(certificate, address))
        return CertificateFault::OtherServer;
    // The name as the certificate holds it: an international one in its ASCII form.
    std::wstring name = url.host(QUrl::FullyEncoded).toStdWString();
    SSL_EXTRA_CERT_CHAIN_POLICY_PARA server{};
    server.cbSize = sizeof server;
    server.dwAuthType = AUTHTYPE_SERVER;
    server.pwszServerName = address.isNull() ? name.data() : nullptr;
    CERT_CHAIN_POLICY_PARA policy{};
    policy.cbSize = sizeof policy;
    policy.pvExtraPolicyPara = &server;
    CERT_CHAIN_POLICY_STATUS status{};
    status.cbSize = sizeof status;
    if (!CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chain, &policy, &status))
        return CertificateFault::Other;
    return FaultOf(status);
}

// Schannel asks the revocation server of each certificate in the chain, which a firewall, a proxy or a
// network that wants a log-in of its own often keeps out of reach: that would fail every log-in. So a
// certificate whose standing cannot be learnt is taken, and one that is known to be revoked is still refused.
long CertificateCheckOptions()
{
    return CURLSSLOPT_REVOKE_BEST_EFFORT;
}

// Where Windows checks the certificate itself, Schannel refuses it in the handshake, and curl writes the code
// of the refusal into its text.
CertificateFault HandshakeCertificateFault(CURL*, const QString& errorText)
{
    return FaultInWindowsText(errorText);
}

} // namespace duzo
