#pragma once

#include "webservice/Email.h"

namespace duzo::webservice {

// The three ways of mailing. Each throws a Failure, whose description is the whole message for the user,
// unless the message has been taken.

/// Sends through the franchise server, from the business's own address and with the BCC of the options.
void SendByWebMail(const Email& email);

/// Opens the message in the user's own mail client, where the user sends it.
void HandToMailClient(const Email& email);

enum class ErrorReportRoute { MailServer, MailClient };

/// Mails an error report through the mail server; while none is known, or no recipient is set, through the
/// user's mail client. It does not touch the database, which may be what has failed.
ErrorReportRoute EmailErrorReport(const QString& report);

/// Sets `gSMTPServer`, `gSMTPUserName` and `gSMTPPassword` to what the franchise server names, else to what
/// the settings do.
void LoadMailServerDetails();

/// What the user is told when a message cannot go out for want of the franchise server.
inline constexpr const char* kNoConnectionMessage =
    "Internet connection unavailable or your Session has expired.\n"
    "Please log out and restart the application or try Functions->Reconnect to Internet";

} // namespace duzo::webservice
