#include "standin/LoopbackListener.h"

#include <QEventLoop>
#include <QSslServer>
#include <QTcpServer>

#include <future>
#include <stdexcept>

namespace duzo::standin {
namespace {

std::unique_ptr<QTcpServer> MakeServer(const std::optional<QSslConfiguration>& tls)
{
    if (!tls)
        return std::make_unique<QTcpServer>();
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(*tls);
    return server;
}

void Converse(QTcpSocket& socket, LoopbackListener::Conversation conversation)
{
    QObject::connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket,
                     [&socket, conversation, pending = QByteArray()]() mutable {
                         pending += socket.readAll();
                         conversation(pending);
                     });
}

} // namespace

LoopbackListener::LoopbackListener(quint16 port, const std::optional<QSslConfiguration>& tls, Greeter greeter)
{
    std::promise<quint16> listening;
    auto portTaken = listening.get_future();
    mThread.reset(QThread::create([=, listening = std::move(listening)]() mutable {
        const auto server = MakeServer(tls);
        QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, [&] {
            while (QTcpSocket* const socket = server->nextPendingConnection())
                Converse(*socket, greeter(*socket));
        });
        server->listen(QHostAddress::LocalHost, port);
        // Reported from within the loop, so that a Stop cannot come before there is one to end.
        QMetaObject::invokeMethod(
            server.get(), [&] { listening.set_value(server->serverPort()); }, Qt::QueuedConnection);
        QEventLoop().exec();
    }));
    mThread->start();

    mPort = portTaken.get();
    if (mPort == 0) {
        Stop();
        throw std::runtime_error("Cannot listen on port " + std::to_string(port) + '.');
    }
}

LoopbackListener::~LoopbackListener()
{
    Stop();
}

void LoopbackListener::Stop()
{
    mThread->quit();
    mThread->wait();
}

} // namespace duzo::standin
