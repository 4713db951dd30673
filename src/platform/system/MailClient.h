#pragma once

#include <QString>
#include <QStringList>

namespace duzo {

/// A message for the user's own mail client. Each text may come from data.
struct ClientMail {
    QStringList recipients;      ///< plain addresses
    QString subject;             ///< one line
    QString body;                ///< with CR LF between its lines
    QString attachment = {};     ///< a file's path, or empty
    QString attachmentName = {}; ///< the name under which it goes, of letters, digits, blanks and "._()-"
};

/// Opens the message in the user's own mail client, where the user sends it: on Linux through xdg-email, on
/// Windows through Simple MAPI. Throws a Failure whose description is the whole message for the user when
/// there is no mail client or it does not take the message.
void OpenInMailClient(const ClientMail& mail);

} // namespace duzo
