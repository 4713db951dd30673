#pragma once

#include "standin/LoopbackListener.h"

#include <QByteArrayList>

#include <atomic>
#include <mutex>

namespace duzo::standin {

/// An SMTP server on the loopback that keeps what it is given and delivers nothing.
class StandInMailServer {
public:
    struct Mail {
        QByteArrayList commands; ///< all that the client said before the message
        QByteArray message;
    };

    enum class Behaviour { Accept, RefuseMessage, Hang };

    /// `onMail` is called in the server's thread.
    explicit StandInMailServer(std::function<void(const Mail&)> onMail = {});

    /// As in "127.0.0.1:40123".
    QString Address() const;

    void Behave(Behaviour behaviour) { mBehaviour = behaviour; }

    /// The messages accepted so far.
    QList<Mail> Received() const;

private:
    LoopbackListener::Conversation Greet(QTcpSocket& socket);
    QByteArray ReplyTo(const QByteArray& line, Mail& mail);
    QByteArray Accept(const Mail& mail);

    const std::function<void(const Mail&)> mOnMail;
    std::atomic<Behaviour> mBehaviour = Behaviour::Accept;
    mutable std::mutex mMutex;
    QList<Mail> mReceived;
    LoopbackListener mListener; ///< last, because its thread uses all of the above
};

} // namespace duzo::standin
