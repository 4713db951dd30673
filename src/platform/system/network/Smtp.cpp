#include "platform/system/network/Smtp.h"

#include "platform/system/network/Transfer.h"

#include <QBuffer>

namespace duzo {
namespace {

size_t ReadFromMessage(char* data, size_t, size_t size, void* message)
{
    return static_cast<size_t>(static_cast<QBuffer*>(message)->read(data, static_cast<qint64>(size)));
}

QByteArray EnvelopeAddress(const QString& address)
{
    return '<' + address.toUtf8() + '>';
}

} // namespace

void SendBySmtp(const SmtpAccount& account, const QString& sender, const QStringList& recipients,
                const QByteArray& message, const TimeLimits& limits)
{
    QBuffer source;
    source.setData(message);
    source.open(QIODevice::ReadOnly);

    const QUrl url(account.server.contains("://") ? account.server : "smtp://" + account.server);
    Transfer transfer(url, "smtp,smtps", limits);

    const bool logsIn = !account.userName.isEmpty();
    transfer.Set(CURLOPT_USE_SSL,
                 static_cast<long>(logsIn && !IsLoopback(url) ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (logsIn) {
        transfer.Set(CURLOPT_USERNAME, account.userName.toUtf8().constData());
        transfer.Set(CURLOPT_PASSWORD, account.password.toUtf8().constData());
    }

    QByteArrayList envelope;
    for (const QString& recipient : recipients)
        envelope.append(EnvelopeAddress(recipient));
    transfer.Set(CURLOPT_MAIL_FROM, EnvelopeAddress(sender).constData());
    transfer.SetList(CURLOPT_MAIL_RCPT, envelope);

    transfer.Set(CURLOPT_UPLOAD, 1L);
    transfer.Set(CURLOPT_READFUNCTION, &ReadFromMessage);
    transfer.Set(CURLOPT_READDATA, &source);
    transfer.Perform();
}

} // namespace duzo
