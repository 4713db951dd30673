#pragma once

#include "standin/LoopbackListener.h"
#include "standin/Reply.h"

#include <QHash>
#include <QSet>

#include <mutex>

namespace duzo::standin {

/// Stands in for the franchise server (docs/server-protocol.md) on the loopback. Left alone, it logs
/// in any user who gives `kPassword`, checks session keys, and answers every method from sample data.
///
///     StandInServer server;
///     server.WriteSettingsFile(ProgramFolder() + "/kj.ini");
///     server.Answer("KestrosDuzo/Upload_File", Reply::Fields({{"result", "failed"}}));
///     server.Answer("Services/Get_Services", Reply::HttpError(500));
///     ...
///     EXPECT_EQ(server.Requests("KestrosDuzo/Upload_File").at(0).Field("FileName"), "DATA.MDB");
class StandInServer {
public:
    static constexpr const char* kUserName = "franchisee";
    static constexpr const char* kPassword = "stand-in-secret";

    struct Options {
        quint16 port = 0; ///< any free one
        std::optional<QSslConfiguration> tls = {};
        std::function<void(const Request&)> onRequest = {}; ///< called in the server's thread
    };

    StandInServer() : StandInServer(Options{}) {}
    explicit StandInServer(Options options);

    /// As in "http://127.0.0.1:40123".
    QString Address() const;

    /// The text of a kj.ini that makes the program log in here.
    QByteArray SettingsText() const;
    void WriteSettingsFile(const QString& path) const;

    /// From now on answers `method` ("Service/Method") so, provided that its session is good.
    void Answer(const QString& method, const Reply& reply);
    /// Takes back every `Answer`.
    void AnswerAsUsual();

    /// Forgets every session, as a server does after a long pause.
    void ExpireSessions();
    /// From now on connections are refused.
    void Stop() { mListener.Stop(); }

    /// What has been received so far, in order: everything, or the calls of one method.
    QList<Request> Requests(const QString& method = {}) const;
    /// The activity texts received so far, in order.
    QStringList Activities() const;

private:
    void Serve(QTcpSocket& socket, QByteArray& pending);
    Reply ReplyTo(const Request& request);
    Reply LogIn(const Request& request);

    const Options mOptions;
    mutable std::mutex mMutex;
    QHash<QString, Reply> mAnswers;
    QSet<QString> mSessions;
    QList<Request> mRequests;
    LoopbackListener mListener; ///< last, because its thread uses all of the above
};

} // namespace duzo::standin
