#pragma once

#include <QString>

#include <memory>

namespace duzo {

/// Has the program's transfers trust a root certificate, a PEM file, for as long as this lives: on Linux
/// through the transfer layer's own file of roots, which then stands in for the system's; on Windows among
/// the roots of the user, which under Wine are the test prefix's, and which the system's check of a server's
/// chain reads.
class TrustedRoot {
public:
    explicit TrustedRoot(const QString& certificate);
    ~TrustedRoot();
    TrustedRoot(const TrustedRoot&) = delete;
    TrustedRoot& operator=(const TrustedRoot&) = delete;

private:
    struct Held;
    std::unique_ptr<Held> mHeld;
};

} // namespace duzo
