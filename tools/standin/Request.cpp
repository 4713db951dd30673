#include "standin/Request.h"

#include <QRegularExpression>

namespace duzo::standin {
namespace {

// Like any web server, this reads a bare "+" as a blank.
QString Decode(QByteArray text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

Record ParseForm(const QByteArray& body)
{
    Record fields;
    for (const QByteArray& pair : body.split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals >= 0)
            fields.append({Decode(pair.left(equals)), Decode(pair.mid(equals + 1))});
    }
    return fields;
}

} // namespace

QString Request::Field(const QString& name) const
{
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == name)
            return value;
    }
    return {};
}

QByteArray Request::File(const QString& name) const
{
    return QByteArray::fromBase64(Field(name).toLatin1());
}

std::optional<Request> ParseRequest(const QByteArray& received)
{
    static const QRegularExpression requestLine(R"(^POST /(\w+)\.asmx/(\w+) HTTP)");
    static const QRegularExpression contentLength(R"(\r\nContent-Length: *(\d+))",
                                                  QRegularExpression::CaseInsensitiveOption);
    const QByteArray blankLine = "\r\n\r\n";

    const qsizetype headSize = received.indexOf(blankLine);
    if (headSize < 0)
        return std::nullopt;
    const QString head = QString::fromLatin1(received.left(headSize));
    const qsizetype bodyStart = headSize + blankLine.size();
    if (received.size() - bodyStart < contentLength.match(head).captured(1).toLongLong())
        return std::nullopt;

    const auto target = requestLine.match(head);
    return Request{target.captured(1) + '/' + target.captured(2), ParseForm(received.mid(bodyStart))};
}

} // namespace duzo::standin
