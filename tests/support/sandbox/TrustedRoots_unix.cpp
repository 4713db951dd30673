#include "support/sandbox/TrustedRoots.h"

#include "platform/system/network/TrustedRoots.h"

namespace duzo {

struct TrustedRoot::Held {
    Replacement roots;
};

TrustedRoot::TrustedRoot(const QString& certificate)
    : mHeld(new Held{TrustedRootsFile.Replace([certificate] { return certificate; })})
{}

TrustedRoot::~TrustedRoot() = default;

} // namespace duzo
