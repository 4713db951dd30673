#include "webservice/modServer.h"

#include "core/Options.h"
#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "webservice/ServerSettings.h"
#include "webservice/WebFailure.h"

// Never destroyed: the program ends without logging out, and so without waiting for the server.
duzo::webservice::KWS* const duzo::gKWS = new webservice::KWS;

namespace duzo::webservice {
namespace {

using Cause = WebFailure::Cause;

struct {
    bool givenUp = false;
    QString lastError;
} connection;

bool Fail(const QString& reason)
{
    connection.lastError = reason;
    return false;
}

void GiveUp()
{
    gKWS->ForgetSession();
    connection.givenUp = true;
    gServerConnected = false;
}

bool OpenSession(const ServerAccount& account)
{
    if (account.address.isEmpty())
        return Fail("No server address is set in " + ShownPath(ServerSettingsFile()) + '.');
    if (account.userName.isEmpty())
        return Fail("No user name is set in " + ShownPath(ServerSettingsFile()) + '.');

    KWS candidate;
    candidate.SetLogFile(gKWS->LogFile());
    try {
        candidate.Login(account.userName, account.password, account.address, kLiveDatabase, "");
    } catch (const WebFailure& error) {
        return Fail(error.Description());
    }
    if (!candidate.IsLoggedOn())
        return Fail(candidate.LastError());

    gKWS->TakeSessionOf(candidate);
    connection.givenUp = false;
    return true;
}

std::optional<EasyXML> CallOnce(const QString& service, const QString& method, const FormFields& fields,
                                Patience patience)
{
    try {
        return gKWS->ExecuteXML(service, method, fields, patience);
    } catch (const WebFailure& error) {
        Fail(error.Description());
        if (error.Is(Cause::NoConnection))
            GiveUp();
        return std::nullopt;
    }
}

} // namespace

void SetLogFile()
{
    gKWS->SetLogFile(gEnableLogging ? ProgramFolder() + "/Log.txt" : QString());
}

bool ConnectToServer()
{
    // The old session is most likely dead, and logging it out would only add a wait.
    gKWS->ForgetSession();
    connection.givenUp = false;
    return IsServerAvailable();
}

bool LogInAs(const QString& userName, const QString& password)
{
    return OpenSession({ReadServerAccount().address, userName, password});
}

bool IsServerAvailable()
{
    if (!gKWS->IsLoggedOn() && !connection.givenUp) {
        const ServerAccount account = ReadServerAccount();
        if (!OpenSession(account) && !account.address.isEmpty())
            GiveUp();
    }
    gServerConnected = gKWS->IsLoggedOn();
    return gServerConnected;
}

std::optional<EasyXML> CallWebMethod(const QString& service, const QString& method, const FormFields& fields,
                                     Patience patience)
{
    // A call that finds its session expired has not run, so it is safe to make again, once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!IsServerAvailable())
            return std::nullopt;
        auto reply = CallOnce(service, method, fields, patience);
        if (gKWS->IsLoggedOn())
            return reply;
    }
    GiveUp();
    return std::nullopt;
}

void LogActivity(const QString& activity)
{
    if (gEnableWebServices && HasFSECode()) {
        CallWebMethod("KestrosDuzo", "LogKestrosDuzoActivity",
                      {{"FSECode", gFSECode}, {"Activity", activity}}, Patience::Brief);
    }
}

QString LastServerError()
{
    return connection.lastError;
}

} // namespace duzo::webservice
