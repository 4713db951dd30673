#include "support/sandbox/WhichSystem.h"

namespace duzo {

bool OnWindows()
{
    return false;
}

bool UnderWine()
{
    return false;
}

} // namespace duzo
