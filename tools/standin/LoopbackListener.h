#pragma once

#include <QSslConfiguration>
#include <QTcpSocket>
#include <QThread>

#include <functional>
#include <optional>

namespace duzo::standin {

/// Accepts connections on 127.0.0.1 in a thread of its own, since the program's calls block theirs.
class LoopbackListener {
public:
    /// Called in that thread whenever more has arrived. `pending` holds all that the connection has
    /// received and the handler has not yet removed.
    using Conversation = std::function<void(QByteArray& pending)>;
    /// Called in that thread for each new connection.
    using Greeter = std::function<Conversation(QTcpSocket& socket)>;

    /// Port 0 takes any free one. Throws when the port cannot be had.
    LoopbackListener(quint16 port, const std::optional<QSslConfiguration>& tls, Greeter greeter);
    ~LoopbackListener();

    quint16 Port() const { return mPort; }

    /// Drops every connection, and refuses new ones.
    void Stop();

private:
    std::unique_ptr<QThread> mThread;
    quint16 mPort = 0;
};

} // namespace duzo::standin
