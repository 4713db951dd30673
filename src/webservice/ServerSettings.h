#pragma once

#include "platform/system/network/Smtp.h"

#include <QString>

namespace duzo::webservice {

// Nothing about a server is built into the program. Whatever is not set reads as the empty text.

struct ServerAccount {
    QString address;
    QString userName;
    QString password;
};

/// The path of kj.ini.
QString ServerSettingsFile();

/// The franchise server's account in kj.ini. Since the file holds a password, reading it also makes it
/// readable by its owner only.
ServerAccount ReadServerAccount();

/// The mail server that the settings name.
SmtpAccount ReadMailServerAccount();

/// Who receives error reports.
QString ErrorReportAddress();

} // namespace duzo::webservice
