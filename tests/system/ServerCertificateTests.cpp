#include "platform/system/network/ServerCertificate.h"

#include <gtest/gtest.h>

namespace duzo {
namespace {

TEST(ServerCertificate, AHandshakeRefusedByWindowsSaysWhyByTheCodeInCurlsText)
{
    const struct {
        const char* text;
        CertificateFault fault;
    } refusals[] = {
        {"schannel: next InitializeSecurityContext failed: SEC_E_CERT_EXPIRED (0x80090328) - "
         "Le certificat requis n'est pas dans sa période de validité.",
         CertificateFault::OutOfDate},
        {"schannel: next InitializeSecurityContext failed: SEC_E_WRONG_PRINCIPAL (0x80090322) - "
         "The target principal name is incorrect.",
         CertificateFault::OtherServer},
        {"schannel: next InitializeSecurityContext failed: SEC_E_UNTRUSTED_ROOT (0x80090325) - "
         "The certificate chain was issued by an authority that is not trusted.",
         CertificateFault::Untrusted},
        {"schannel: next InitializeSecurityContext failed: Unknown error (0x800b0109) - "
         "A certificate chain processed, but terminated in a root certificate which is not trusted.",
         CertificateFault::Untrusted},
        {"schannel: next InitializeSecurityContext failed: Unknown error (0x800B010A)",
         CertificateFault::Untrusted},
        {"schannel: next InitializeSecurityContext failed: Unknown error (0x800B0101)",
         CertificateFault::OutOfDate},
        {"schannel: next InitializeSecurityContext failed: Unknown error (0x800B010F)",
         CertificateFault::OtherServer},
        // Not a fault of the certificate that the user can be told in plain words.
        {"schannel: next InitializeSecurityContext failed: Unknown error (0x80092012) - "
         "The revocation function was unable to check revocation for the certificate.",
         CertificateFault::Other},
        {"schannel: failed to receive handshake, SSL/TLS connection failed", CertificateFault::Other},
        {"", CertificateFault::Other},
    };
    for (const auto& [text, fault] : refusals)
        EXPECT_EQ(FaultInWindowsText(QString::fromUtf8(text)), fault) << text;
}

TEST(ServerCertificate, OpensslsFirstReasonIsAnotherServerOnlyWhereCurlComparedTheNames)
{
    const struct {
        long reason;
        const char* text;
        CertificateFault fault;
    } refusals[] = {
        {1, "SSL: no alternative certificate subject name matches target host name 'localhost'",
         CertificateFault::OtherServer},
        {1, "SSL: certificate subject name 'elsewhere.example' does not match target host name 'localhost'",
         CertificateFault::OtherServer},
        {1, "SSL: couldn't get peer certificate!", CertificateFault::Other},
        {1, "OpenSSL SSL_connect: SSL_ERROR_SYSCALL in connection to localhost:443", CertificateFault::Other},
        {1, "", CertificateFault::Other},
        {10, "SSL certificate problem: certificate has expired", CertificateFault::OutOfDate},
        {20, "SSL certificate problem: unable to get local issuer certificate", CertificateFault::Untrusted},
        {0, "", CertificateFault::Other},
    };
    for (const auto& [reason, text, fault] : refusals)
        EXPECT_EQ(FaultOfOpensslReason(reason, text), fault) << reason << ": " << text;
}

} // namespace
} // namespace duzo
