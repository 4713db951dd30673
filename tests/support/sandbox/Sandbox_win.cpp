#include "support/sandbox/Sandbox.h"

#include <QFile>

namespace duzo {

std::size_t Sandbox::MessagesForMailClient() const
{
    QFile record(MailClientRecord());
    if (!record.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<std::size_t>(record.readAll().count('\n'));
}

} // namespace duzo
