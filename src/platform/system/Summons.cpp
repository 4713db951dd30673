#include "platform/system/Summons.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace duzo {
namespace {

constexpr int kPatience = 1000; // milliseconds
// The copy hangs up at once, so this only lets the news arrive.
constexpr int kGlance = 100; // milliseconds

// The same database is named alike by every copy, whatever path led to it. Letter case is set aside, as
// Windows does; on Linux two databases whose paths differ in it alone would share a name, and a call would
// at worst raise the other's window.
QString ChannelName(const QString& databasePath)
{
    const QFileInfo database(databasePath);
    const QString path =
        (database.exists() ? database.canonicalFilePath() : database.absoluteFilePath()).toLower();
    const QByteArray digest =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
    return "kestros-duzo-" + QString::fromLatin1(digest);
}

} // namespace

SummonsListener::SummonsListener(const QString& databasePath, std::function<void()> answer)
    : mServer(std::make_unique<QLocalServer>())
{
    const QString name = ChannelName(databasePath);
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    // Whoever holds the database's lock owns its name: what is left there is a dead copy's.
    if (!mServer->listen(name) && !(QLocalServer::removeServer(name) && mServer->listen(name)))
        qWarning("A later start cannot call this one forward: %s", qPrintable(mServer->errorString()));
    QObject::connect(mServer.get(), &QLocalServer::newConnection, mServer.get(),
                     [server = mServer.get(), answer = std::move(answer)] {
                         // The call is the connection itself, answered once the caller has hung up: nothing
                         // need be read, which the caller could not wait for while this copy is busy.
                         while (QLocalSocket* caller = server->nextPendingConnection()) {
                             const auto hungUp = [caller, answer] {
                                 caller->deleteLater();
                                 if (answer)
                                     answer();
                             };
                             if (caller->state() == QLocalSocket::ConnectedState)
                                 QObject::connect(caller, &QLocalSocket::disconnected, caller, hungUp,
                                                  Qt::SingleShotConnection);
                             else
                                 hungUp();
                         }
                     });
}

SummonsListener::~SummonsListener()
{
    // Closed without a word, so that no caller is answered by a copy that stops listening.
    for (QLocalSocket* caller : mServer->findChildren<QLocalSocket*>()) {
        QObject::disconnect(caller, nullptr, nullptr, nullptr);
        caller->abort();
    }
}

Summons::Summons(const QString& databasePath) : mSocket(std::make_unique<QLocalSocket>())
{
    mSocket->connectToServer(ChannelName(databasePath));
    mSocket->waitForConnected(kPatience);
}

Summons::~Summons()
{
    if (!Heard())
        return;
    // Before the call ends, for the other answers at once.
    LetAnotherComeForward();
    mSocket->disconnectFromServer();
}

bool Summons::Heard() const
{
    return mSocket->state() == QLocalSocket::ConnectedState;
}

bool Summons::StillHeard()
{
    if (Heard())
        mSocket->waitForDisconnected(kGlance);
    return Heard();
}

bool SummonHolderOf(const QString& databasePath)
{
    return Summons(databasePath).Heard();
}

} // namespace duzo
