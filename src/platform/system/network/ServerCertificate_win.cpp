#include "platform/system/network/ServerCertificate.h"

#include <QScopeGuard>
#include <QStringList>

#include <windows.h>

#define SECURITY_WIN32
#include <schannel.h>
#include <security.h>
#include <wincrypt.h>

namespace duzo {

// Schannel checks the certificate itself where Windows makes that check, but Wine's takes any certificate; so
// the chain that the server has shown is checked here too, by the system's own rules for a server of TLS.
bool ServerCertificateVerifies(CURL* handle, const QUrl& url)
{
    curl_tlssessioninfo* session = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_TLS_SSL_PTR, &session) != CURLE_OK || !session)
        return false;
    // Without TLS there is nothing to check, where the address asks for none from the start.
    if (!session->internals)
        return !QStringList{"https", "smtps"}.contains(url.scheme());
    if (session->backend != CURLSSLBACKEND_SCHANNEL)
        return false;

    PCCERT_CONTEXT certificate = nullptr;
    if (QueryContextAttributesW(static_cast<CtxtHandle*>(session->internals), SECPKG_ATTR_REMOTE_CERT_CONTEXT,
                                &certificate) != SEC_E_OK ||
        !certificate)
        return false;
    const auto freeCertificate = qScopeGuard([&] { CertFreeCertificateContext(certificate); });

    char serverUse[] = szOID_PKIX_KP_SERVER_AUTH;
    char* uses[] = {serverUse};
    CERT_CHAIN_PARA wanted{};
    wanted.cbSize = sizeof wanted;
    wanted.RequestedUsage.dwType = USAGE_MATCH_TYPE_AND;
    wanted.RequestedUsage.Usage.cUsageIdentifier = 1;
    wanted.RequestedUsage.Usage.rgpszUsageIdentifier = uses;
    // Whether the certificate has been revoked is left to Schannel, which curl asks to check the whole chain.
    PCCERT_CHAIN_CONTEXT chain = nullptr;
    if (!CertGetCertificateChain(nullptr, certificate, nullptr, certificate->hCertStore, &wanted, 0, nullptr,
                                 &chain))
        return false;
    const auto freeChain = qScopeGuard([&] { CertFreeCertificateChain(chain); });

    // The name as the certificate holds it: an international one in its ASCII form.
    std::wstring name = url.host(QUrl::FullyEncoded).toStdWString();
    SSL_EXTRA_CERT_CHAIN_POLICY_PARA server{};
    server.cbSize = sizeof server;
    server.dwAuthType = AUTHTYPE_SERVER;
    server.pwszServerName = name.data();
    CERT_CHAIN_POLICY_PARA policy{};
    policy.cbSize = sizeof policy;
    policy.pvExtraPolicyPara = &server;
    CERT_CHAIN_POLICY_STATUS status{};
    status.cbSize = sizeof status;
    return CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chain, &policy, &status) &&
           status.dwError == 0;
}

} // namespace duzo
