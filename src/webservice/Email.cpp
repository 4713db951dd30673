#include "webservice/Email.h"

#include "platform/values/Failure.h"

#include <QRegularExpression>

namespace duzo::webservice {
namespace {

// A header's text as encoded words (RFC 2047), one to a line, none of which splits a character.
QByteArray EncodedWords(const QString& text)
{
    constexpr qsizetype kBytesPerWord = 36;
    const QByteArray bytes = text.toUtf8();
    const auto continuesCharacter = [&](qsizetype at) { return (bytes[at] & 0xC0) == 0x80; };

    QByteArrayList words;
    for (qsizetype start = 0, end = 0; start < bytes.size(); start = end) {
        end = start + kBytesPerWord;
        while (end < bytes.size() && continuesCharacter(end))
            ++end;
        words.append("=?UTF-8?B?" + bytes.mid(start, end - start).toBase64() + "?=");
    }
    return words.join("\r\n ");
}

QByteArray Base64Lines(const QByteArray& bytes)
{
    constexpr qsizetype kBytesPerLine = 57;
    QByteArray lines;
    for (qsizetype start = 0; start < bytes.size(); start += kBytesPerLine)
        lines += bytes.mid(start, kBytesPerLine).toBase64() + "\r\n";
    return lines;
}

} // namespace

bool IsEmailAddress(const QString& text)
{
    static const QRegularExpression address(R"(\A[\p{L}\p{N}._+'&-]+@[\p{L}\p{N}-]+(\.[\p{L}\p{N}-]+)*\z)");
    return address.match(text).hasMatch();
}

QStringList ParseAddresses(const QString& text)
{
    static const QRegularExpression separator("[;,]");
    QStringList addresses;
    for (const QString& part : text.split(separator)) {
        const QString address = part.trimmed();
        if (IsEmailAddress(address))
            addresses.append(address);
        else if (!address.isEmpty())
            throw Failure('"' + OneLine(address) + "\" is not a valid e-mail address.");
    }
    return addresses;
}

QString OneLine(const QString& text)
{
    static const QRegularExpression breaks(R"([\p{Cc}\p{Zl}\p{Zp}]+)");
    return QString(text).replace(breaks, " ").trimmed();
}

QString PlainFileName(const QString& fileName)
{
    static const QRegularExpression other(R"([^\p{L}\p{N} ._()-]|\A[ .-])");
    return QString(fileName).replace(other, "_");
}

QString WithCrLf(QString text)
{
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    return text.replace(lineBreak, "\r\n");
}

QByteArray InternetMessage(const Email& email, const QString& sender, const QDateTime& sent)
{
    const QByteArrayList headers{
        "Date: " + sent.toString(Qt::RFC2822Date).toLatin1(),
        "From: " + ParseAddresses(sender).join(", ").toUtf8(),
        "To: " + ParseAddresses(email.address).join(", ").toUtf8(),
        "Subject: " + EncodedWords(OneLine(email.subject)),
        "MIME-Version: 1.0",
        "Content-Type: text/plain; charset=UTF-8",
        "Content-Transfer-Encoding: base64",
    };
    return headers.join("\r\n") + "\r\n\r\n" + Base64Lines(WithCrLf(email.message).toUtf8());
}

} // namespace duzo::webservice
