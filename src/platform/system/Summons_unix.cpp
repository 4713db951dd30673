#include "platform/system/Summons.h"

namespace duzo {

// The window system lets a program raise its own windows.
void LetAnotherComeForward() {}

} // namespace duzo
