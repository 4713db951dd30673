#include "Watchdog.h"

#include <csignal>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include <unistd.h>

namespace duzo::restless {

void WindUpWatchdog(unsigned seconds)
{
    std::signal(SIGALRM, [](int) {
        constexpr std::string_view kText = "FAULT: the program hangs\n";
        std::ignore = write(STDOUT_FILENO, kText.data(), kText.size());
        std::abort();
    });
    alarm(seconds);
}

} // namespace duzo::restless
