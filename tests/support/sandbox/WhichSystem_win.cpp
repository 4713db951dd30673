#include "support/sandbox/WhichSystem.h"

#include <windows.h>

namespace duzo {

bool OnWindows()
{
    return true;
}

bool UnderWine()
{
    // Wine's own library of the system's calls says which version of Wine it is; Windows' says nothing.
    static const bool underWine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return underWine;
}

} // namespace duzo
