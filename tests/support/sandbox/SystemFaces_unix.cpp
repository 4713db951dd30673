#include "support/sandbox/SystemFaces.h"

namespace duzo {

// The platform asks fontconfig, which knows the machine's faces and the names that stand for them.
void OfferSystemFaces() {}

} // namespace duzo
