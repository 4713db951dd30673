#pragma once

#include "platform/system/network/TimeLimits.h"
#include "webservice/EasyXML.h"
#include "webservice/FormData.h"

#include <QElapsedTimer>
#include <QString>

namespace duzo::webservice {

/// The database on the franchise server that franchisees log in to.
inline constexpr const char* kLiveDatabase = "XRV4 Live";

/// How long a caller is prepared to wait for the server.
enum class Patience {
    Brief,  ///< for what the user did not ask for: logging in and out, activity texts
    Normal, ///< for what the user is waiting for: downloads, uploads, e-mail
};

/// The time limits behind each kind of patience, for every client. Tests shorten them.
TimeLimits& LimitsFor(Patience patience);

/// A client of the franchise server's web services (docs/server-protocol.md): one session and a
/// log. Every call blocks until its reply is in or its time is up.
class KWS {
public:
    KWS();
    /// Logs an open session out.
    ~KWS();

    KWS(const KWS&) = delete;
    KWS& operator=(const KWS&) = delete;

    /// Opens a session. When the server cannot be reached or refuses the user, `IsLoggedOn` stays
    /// false and `LastError` says why. Throws WebFailure for a reply that makes no sense, and when
    /// the client is logged on already. An empty `serverURL` keeps the earlier address. With
    /// an empty `userName` the client only counts as logged on, and the server is not called.
    void Login(const QString& userName, const QString& password, const QString& serverURL,
               const QString& database, const QString& data);

    /// Ends the session, telling the server if it can be reached. Never fails.
    void Logout();

    /// Drops the session without a word to the server.
    void ForgetSession();

    /// Logs out, and carries on with the session of `other`, which is left without one.
    void TakeSessionOf(KWS& other);

    bool IsLoggedOn() const { return mSession.isOpen; }
    const QString& LastError() const { return mLastError; }

    /// Calls a web method within the session. Throws WebFailure when it fails.
    EasyXML ExecuteXML(const QString& service, const QString& method, const FormFields& fields = {},
                       Patience patience = Patience::Normal);

    /// The file that `Log` appends to. While the path is empty nothing is written.
    const QString& LogFile() const { return mLogFile; }
    void SetLogFile(const QString& path) { mLogFile = path; }

    /// Appends one line: the time, the seconds since this client was made, and `text`. A log that
    /// cannot be written never stops the work.
    void Log(const QString& text) const;

private:
    struct Session {
        QString serverURL;
        QString key;
        bool isOpen = false;
    };

    EasyXML Request(const QString& path, const FormFields& fields, Patience patience);
    void AcceptLoginReply(const EasyXML& reply);

    Session mSession;
    QString mLastError;
    QString mLogFile;
    QElapsedTimer mAge;
};

} // namespace duzo::webservice
