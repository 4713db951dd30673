#include "platform/system/Summons.h"

#include <windows.h>

namespace duzo {

// Windows gives the foreground only to the program that the user last used, which is this one, just started.
void LetAnotherComeForward()
{
    AllowSetForegroundWindow(ASFW_ANY);
}

} // namespace duzo
