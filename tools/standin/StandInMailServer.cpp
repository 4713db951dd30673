#include "standin/StandInMailServer.h"

#include <utility>

namespace duzo::standin {
namespace {

QByteArray TakeLine(QByteArray& pending)
{
    const QByteArray line = pending.left(pending.indexOf('\n') + 1);
    pending.remove(0, line.size());
    return line;
}

QByteArray ReplyToCommand(const QByteArray& command)
{
    if (command.startsWith("EHLO"))
        return "250-stand-in\r\n250 AUTH PLAIN\r\n";
    if (command == "AUTH PLAIN")
        return "334 \r\n";
    if (command.startsWith("MAIL FROM:") || command.startsWith("RCPT TO:"))
        return "250 OK\r\n";
    if (command == "DATA")
        return "354 Go ahead\r\n";
    if (command == "QUIT")
        return "221 Bye\r\n";
    return "235 Logged in\r\n"; // the only line left is the one with the credentials
}

} // namespace

StandInMailServer::StandInMailServer(std::function<void(const Mail&)> onMail)
    : mOnMail(std::move(onMail)),
      mListener(0, std::nullopt, [this](QTcpSocket& socket) { return Greet(socket); })
{}

QString StandInMailServer::Address() const
{
    return QString("127.0.0.1:%1").arg(mListener.Port());
}

QList<StandInMailServer::Mail> StandInMailServer::Received() const
{
    const std::lock_guard lock(mMutex);
    return mReceived;
}

LoopbackListener::Conversation StandInMailServer::Greet(QTcpSocket& socket)
{
    if (mBehaviour != Behaviour::Hang)
        socket.write("220 stand-in\r\n");
    return [this, &socket, mail = Mail()](QByteArray& pending) mutable {
        while (pending.contains('\n'))
            socket.write(ReplyTo(TakeLine(pending), mail));
    };
}

QByteArray StandInMailServer::ReplyTo(const QByteArray& line, Mail& mail)
{
    if (!mail.commands.endsWith("DATA")) {
        mail.commands.append(line.trimmed());
        return ReplyToCommand(mail.commands.last());
    }
    if (line == ".\r\n")
        return Accept(std::exchange(mail, {}));
    mail.message += line;
    return {};
}

QByteArray StandInMailServer::Accept(const Mail& mail)
{
    if (mBehaviour == Behaviour::RefuseMessage)
        return "554 Refused\r\n";
    if (mOnMail)
        mOnMail(mail);
    const std::lock_guard lock(mMutex);
    mReceived.append(mail);
    return "250 Kept\r\n";
}

} // namespace duzo::standin
