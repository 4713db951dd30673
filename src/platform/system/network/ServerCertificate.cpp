#include "platform/system/network/ServerCertificate.h"

#include <QRegularExpression>

namespace duzo {
namespace {

/// Windows' codes for a certificate that its TLS or its check of a chain refuses, with the fault of each.
constexpr struct {
    quint32 code;
    CertificateFault fault;
} kWindowsCodes[] = {
    {0x80090325, CertificateFault::Untrusted},   // SEC_E_UNTRUSTED_ROOT
    {0x800B0109, CertificateFault::Untrusted},   // CERT_E_UNTRUSTEDROOT
    {0x800B010A, CertificateFault::Untrusted},   // CERT_E_CHAINING
    {0x80090328, CertificateFault::OutOfDate},   // SEC_E_CERT_EXPIRED
    {0x800B0101, CertificateFault::OutOfDate},   // CERT_E_EXPIRED
    {0x80090322, CertificateFault::OtherServer}, // SEC_E_WRONG_PRINCIPAL
    {0x800B010F, CertificateFault::OtherServer}, // CERT_E_CN_NO_MATCH
};

// OpenSSL's reasons for refusing a chain, which curl hands on as they are. The first is also what curl holds
// until the chain has passed, and so what is left where curl itself then refuses the host's name, and on
// other roads that have nothing to do with the certificate.
constexpr long kNotRecorded = 1;
constexpr long kUnableToGetIssuer = 2;
constexpr long kSignatureFailure = 7;
constexpr long kNotYetValid = 9;
constexpr long kExpired = 10;
constexpr long kSelfSigned = 18;
constexpr long kSelfSignedInChain = 19;
constexpr long kUnableToGetLocalIssuer = 20;
constexpr long kUnableToVerifyLeaf = 21;
constexpr long kHostMismatch = 62;
constexpr long kAddressMismatch = 64;

/// Whether curl's text is that of its own comparison of the host with the certificate's names.
bool IsNameMismatch(const QString& errorText)
{
    static const QRegularExpression mismatch(
        "no alternative certificate subject name matches|certificate subject name .* does not match target");
    return mismatch.match(errorText).hasMatch();
}

} // namespace

CertificateFault FaultInWindowsText(const QString& errorText)
{
    static const QRegularExpression code("0x([0-9A-Fa-f]{8})\\b");
    for (auto match = code.globalMatch(errorText); match.hasNext();) {
        const quint32 number = match.next().captured(1).toUInt(nullptr, 16);
        for (const auto& [known, fault] : kWindowsCodes)
            if (number == known)
                return fault;
    }
    return CertificateFault::Other;
}

CertificateFault FaultOfOpensslReason(long reason, const QString& errorText)
{
    switch (reason) {
    case kUnableToGetIssuer:
    case kSignatureFailure:
    case kSelfSigned:
    case kSelfSignedInChain:
    case kUnableToGetLocalIssuer:
    case kUnableToVerifyLeaf:
        return CertificateFault::Untrusted;
    case kNotYetValid:
    case kExpired:
        return CertificateFault::OutOfDate;
    case kNotRecorded:
        return IsNameMismatch(errorText) ? CertificateFault::OtherServer : CertificateFault::Other;
    case kHostMismatch:
    case kAddressMismatch:
        return CertificateFault::OtherServer;
    default:
        return CertificateFault::Other;
    }
}

} // namespace duzo
