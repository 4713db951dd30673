#pragma once

#include <QString>

namespace duzo::webservice {

// The commands that have no window of their own. Each tells the user how it went.

/// Functions > Reconnect to Internet.
void ReconnectToInternet();

/// The E-mail button of the error report.
void SendErrorReport(const QString& report);

} // namespace duzo::webservice
