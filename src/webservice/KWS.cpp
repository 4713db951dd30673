#include "webservice/KWS.h"

#include "core/Globals.h"
#include "platform/system/Clock.h"
#include "platform/system/network/ConnectionCut.h"
#include "platform/system/network/Http.h"
#include "platform/values/Text.h"
#include "webservice/Compression.h"
#include "webservice/WebFailure.h"

#include <QFile>

#include <utility>

namespace duzo::webservice {
namespace {

using namespace std::chrono_literals;
using Cause = WebFailure::Cause;

constexpr int kHttpOK = 200;
constexpr int kHttpUnauthorized = 401;

QUrl MethodURL(QString serverURL, const QString& path)
{
    while (serverURL.endsWith('/'))
        serverURL.chop(1);
    return QUrl((serverURL.contains("://") ? "" : "https://") + serverURL + '/' + path);
}

HttpReply Post(const QUrl& url, const FormFields& fields, Patience patience)
{
    try {
        return PostForm(url, BuildFormData(fields), LimitsFor(patience));
    } catch (const Failure& error) {
        const bool wasCut = dynamic_cast<const ConnectionCut*>(&error);
        throw WebFailure(wasCut ? Cause::CutOff : Cause::NoConnection,
                         "Connection failed: " + error.Description());
    }
}

EasyXML RecordSetOf(const HttpReply& reply)
{
    if (reply.status != kHttpOK) {
        throw WebFailure(Cause::BadReply,
                         QString("The server answered with HTTP error %1.").arg(reply.status));
    }
    return EasyXML(reply.contentEncoding == "deflate" ? DecompressBytes(reply.body) : reply.body);
}

} // namespace

TimeLimits& LimitsFor(Patience patience)
{
    static TimeLimits brief{.connect = 3s, .silence = 4s, .whole = 4s};
    // The whole must let a large database through a slow line.
    static TimeLimits normal{.connect = 3s, .silence = 30s, .whole = 20min};
    return patience == Patience::Brief ? brief : normal;
}

KWS::KWS()
{
    mAge.start();
}

KWS::~KWS()
{
    Logout();
}

void KWS::Login(const QString& userName, const QString& password, const QString& serverURL,
                const QString& database, const QString& data)
{
    if (IsLoggedOn())
        throw WebFailure(Cause::SessionAlreadyOpen, "Session already open or busy.");
    mLastError.clear();
    if (!serverURL.isEmpty())
        mSession.serverURL = serverURL;
    if (userName.isEmpty()) {
        mSession.isOpen = true;
        return;
    }

    const FormFields fields{
        {"Database_Name", database}, {"User_Name", userName}, {"Password", password}, {"Data", data}};
    try {
        AcceptLoginReply(ExecuteXML("Sessions", "Log_In", fields, Patience::Brief));
    } catch (const WebFailure& error) {
        if (error.Is(Cause::BadReply))
            throw;
    }
}

void KWS::AcceptLoginReply(const EasyXML& reply)
{
    const QString key = reply.Field("Session_Key");
    if (!SameText(reply.Field("Authenticated"), "true") || key.isEmpty()) {
        mLastError = reply.Field("Error");
        if (mLastError.isEmpty())
            mLastError = "The server did not accept the log-in.";
        Log("The log-in was refused.");
        return;
    }
    mSession.key = key;
    mSession.isOpen = true;
    gServerConnected = true;
}

void KWS::Logout()
{
    try {
        if (!mSession.key.isEmpty())
            ExecuteXML("Sessions", "Log_Out", {}, Patience::Brief);
    } catch (const WebFailure&) {
        // The server lets an unused session lapse by itself.
    }
    ForgetSession();
}

void KWS::ForgetSession()
{
    mSession.key.clear();
    mSession.isOpen = false;
}

void KWS::TakeSessionOf(KWS& other)
{
    Logout();
    mSession = std::exchange(other.mSession, {});
    mLastError.clear();
}

EasyXML KWS::ExecuteXML(const QString& service, const QString& method, const FormFields& fields,
                        Patience patience)
{
    FormFields sent = fields.isEmpty() ? FormFields{{"", ""}} : fields;
    if (!mSession.key.isEmpty())
        sent.prepend({"Session_Key", mSession.key});

    const QString path = service + ".asmx/" + method;
    Log(path + " (" + DescribeFormData(sent) + ')');
    try {
        return Request(path, sent, patience);
    } catch (const WebFailure& error) {
        mLastError = error.Description();
        Log(path + " failed. " + mLastError);
        throw;
    }
}

EasyXML KWS::Request(const QString& path, const FormFields& fields, Patience patience)
{
    const HttpReply reply = Post(MethodURL(mSession.serverURL, path), fields, patience);
    if (reply.status == kHttpUnauthorized && IsLoggedOn()) {
        ForgetSession();
        throw WebFailure(Cause::SessionExpired, "The session has expired.");
    }
    // Only the size is logged: replies carry session keys and passwords too.
    Log(QString("%1 answered with %2 bytes.").arg(path).arg(reply.body.size()));
    return RecordSetOf(reply);
}

void KWS::Log(const QString& text) const
{
    QFile file(mLogFile);
    if (mLogFile.isEmpty() || !file.open(QIODevice::Append | QIODevice::Text))
        return;
    const QString seconds = QString::number(static_cast<double>(mAge.elapsed()) / 1000, 'f', 3);
    const QString oneLine = QString(text).replace('\r', ' ').replace('\n', ' ');
    file.write(QString("%1 %2 %3\n").arg(Now().StoredText().replace('-', '.'), seconds, oneLine).toUtf8());
}

} // namespace duzo::webservice
