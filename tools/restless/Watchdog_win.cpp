#include "Watchdog.h"

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace duzo::restless {
namespace {

HANDLE timer = nullptr;

[[noreturn]] void Abort(const char* fault)
{
    std::fputs(fault, stdout);
    std::fflush(stdout);
    std::abort();
}

void CALLBACK Bite(void*, BOOLEAN)
{
    Abort("FAULT: the program hangs\n");
}

} // namespace

void WindUpWatchdog(unsigned seconds)
{
    const DWORD due = seconds * 1000;
    if (timer ? !ChangeTimerQueueTimer(nullptr, timer, due, 0)
              : !CreateTimerQueueTimer(&timer, nullptr, Bite, nullptr, due, 0, WT_EXECUTEONLYONCE))
        Abort("FAULT: the watchdog could not be wound up\n");
}

} // namespace duzo::restless
