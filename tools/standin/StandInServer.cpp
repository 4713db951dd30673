#include "standin/StandInServer.h"

#include "standin/UsualReplies.h"

#include <QFile>
#include <QUuid>

#include <stdexcept>

namespace duzo::standin {

StandInServer::StandInServer(Options options)
    : mOptions(std::move(options)), mListener(mOptions.port, mOptions.tls, [this](QTcpSocket& socket) {
          return [this, &socket](QByteArray& pending) { Serve(socket, pending); };
      })
{}

QString StandInServer::Address() const
{
    return QString("%1://127.0.0.1:%2").arg(mOptions.tls ? "https" : "http").arg(mListener.Port());
}

QByteArray StandInServer::SettingsText() const
{
    return QString("[XRV4NET]\nSERVER_URL=%1\nUSER_NAME=%2\nPASSWORD=%3\n")
        .arg(Address(), kUserName, kPassword)
        .toUtf8();
}

void StandInServer::WriteSettingsFile(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SettingsText()) < 0)
        throw std::runtime_error("Cannot write " + path.toStdString());
}

void StandInServer::Answer(const QString& method, const Reply& reply)
{
    const std::lock_guard lock(mMutex);
    mAnswers.insert(method, reply);
}

void StandInServer::AnswerAsUsual()
{
    const std::lock_guard lock(mMutex);
    mAnswers.clear();
}

void StandInServer::ExpireSessions()
{
    const std::lock_guard lock(mMutex);
    mSessions.clear();
}

QList<Request> StandInServer::Requests(const QString& method) const
{
    const std::lock_guard lock(mMutex);
    QList<Request> requests = mRequests;
    if (!method.isEmpty())
        requests.removeIf([&](const Request& request) { return request.method != method; });
    return requests;
}

QStringList StandInServer::Activities() const
{
    QStringList activities;
    for (const Request& request : Requests("KestrosDuzo/LogKestrosDuzoActivity"))
        activities.append(request.Field("Activity"));
    return activities;
}

void StandInServer::Serve(QTcpSocket& socket, QByteArray& pending)
{
    const auto request = ParseRequest(pending);
    if (!request)
        return;
    pending.clear();
    if (mOptions.onRequest)
        mOptions.onRequest(*request);

    const Reply reply = ReplyTo(*request);
    socket.write(reply.Bytes());
    if (reply.delivery != Reply::Delivery::Hang)
        socket.disconnectFromHost();
}

Reply StandInServer::ReplyTo(const Request& request)
{
    const std::lock_guard lock(mMutex);
    mRequests.append(request);

    const bool isLogIn = request.method == "Sessions/Log_In";
    const QString session = request.Field("Session_Key");
    if (!isLogIn && !mSessions.contains(session))
        return Reply::HttpError(401);
    if (request.method == "Sessions/Log_Out")
        mSessions.remove(session);

    if (mAnswers.contains(request.method))
        return mAnswers.value(request.method);
    return isLogIn ? LogIn(request) : UsualReplyTo(request);
}

Reply StandInServer::LogIn(const Request& request)
{
    if (request.Field("Password") != kPassword) {
        return Reply::Fields({{"Authenticated", "false"}, {"Error", "Invalid user name or password."}});
    }
    const QString session = QUuid::createUuid().toString(QUuid::WithoutBraces);
    mSessions.insert(session);
    return Reply::Fields({{"Authenticated", "true"}, {"Session_Key", session}});
}

} // namespace duzo::standin
