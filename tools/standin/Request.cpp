#include "standin/Request.h"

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

// Read by hand: with MinGW's runtime, the match stack that QRegularExpression keeps for each thread faults
// when this server's thread ends and its thread-local objects are destroyed; the fault leaves the runtime's
// lock of thread-specific keys held, and the process then never ends.
std::optional<Request> ParseRequest(const QByteArray& received)
{
    const QByteArray blankLine = "\r\n\r\n";
    const qsizetype headSize = received.indexOf(blankLine);
    if (headSize < 0)
        return std::nullopt;
    const QByteArrayList lines = received.left(headSize).split('\n');
    const qsizetype bodyStart = headSize + blankLine.size();

    qint64 length = 0;
    for (const QByteArray& line : lines.mid(1)) {
        if (const qsizetype colon = line.indexOf(':');
            colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            length = line.mid(colon + 1).trimmed().toLongLong();
    }
    if (received.size() - bodyStart < length)
        return std::nullopt;

    // "POST /Service.asmx/Method HTTP/1.1"
    const QByteArrayList target = lines.value(0).split(' ');
    const QByteArrayList path = target.value(1).split('/');
    const QByteArray service = path.value(1).endsWith(".asmx") ? path.value(1).chopped(5) : QByteArray();
    const bool isPost = target.value(0) == "POST" && path.size() == 3 && !service.isEmpty();
    return Request{isPost ? QString::fromLatin1(service + '/' + path.value(2)) : QString("/"),
                   ParseForm(received.mid(bodyStart))};
}

} // namespace duzo::standin
