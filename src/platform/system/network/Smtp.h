#pragma once

#include "platform/system/network/TimeLimits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace duzo {

struct SmtpAccount {
    QString server;   ///< "host", "host:port", or an address that begins "smtp://" or "smtps://"
    QString userName; ///< empty for a server that asks for no log-in
    QString password;
};

/// Hands a finished message (headers and body, with CR LF line ends) to a mail server. A password
/// leaves this computer over TLS only. Throws Failure unless the server takes the message.
void SendBySmtp(const SmtpAccount& account, const QString& sender, const QStringList& recipients,
                const QByteArray& message, const TimeLimits& limits);

} // namespace duzo
