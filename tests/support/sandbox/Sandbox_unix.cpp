#include "support/sandbox/Sandbox.h"

#include <algorithm>

namespace duzo {

std::size_t Sandbox::MessagesForMailClient() const
{
    return static_cast<std::size_t>(std::ranges::count(
        startedPrograms, QString("xdg-email"), [](const QStringList& started) { return started.at(0); }));
}

} // namespace duzo
