#pragma once

// The program's own session with the franchise server, which `gKWS` holds. Nothing here throws for want of a
// server: the program works fully offline.

#include "core/Globals.h"
#include "webservice/KWS.h"

#include <optional>

namespace duzo::webservice {

/// Points the log of `gKWS` at Log.txt in the program folder while `gEnableLogging` is set, and at
/// nothing otherwise.
void SetLogFile();

/// Logs in afresh with the account of kj.ini, even to a server that had been given up: for start-up
/// and for "Reconnect to Internet". When that fails, `LastServerError` says why.
bool ConnectToServer();

/// Logs in to the server of kj.ini as another user, and carries on with that session. When that
/// fails the present session stays as it is, and `LastServerError` says why.
bool LogInAs(const QString& userName, const QString& password);

/// True when there is a session, or one can be opened now; sets `gServerConnected` to match. A
/// server that has failed once is not waited for again until one of the two log-ins above works.
bool IsServerAvailable();

/// The reply of a web method. Nothing when the server cannot be used or the call fails, and
/// `LastServerError` then says why.
std::optional<EasyXML> CallWebMethod(const QString& service, const QString& method,
                                     const FormFields& fields = {}, Patience patience = Patience::Normal);

/// Tells the server what the user is doing, if there is a franchisee code and web services are
/// enabled. No failure is reported.
void LogActivity(const QString& activity);

/// Why the last log-in or call failed, in words for the user.
QString LastServerError();

} // namespace duzo::webservice
