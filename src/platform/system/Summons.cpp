#include "platform/system/Summons.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace duzo {
namespace {

constexpr int kPatience = 1000; // milliseconds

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
                         // The call is the connection itself: nothing need be read, which the caller could
                         // not wait for while this copy is busy.
                         while (QLocalSocket* caller = server->nextPendingConnection()) {
                             caller->deleteLater();
                             if (answer)
                                 answer();
                         }
                     });
}

SummonsListener::~SummonsListener() = default;

bool SummonHolderOf(const QString& databasePath)
{
    QLocalSocket socket;
    // Before the call, for the other may answer at once.
    LetAnotherComeForward();
    socket.connectToServer(ChannelName(databasePath));
    return socket.waitForConnected(kPatience);
}

} // namespace duzo
