#include "standin/Reply.h"

#include <QXmlStreamWriter>

namespace duzo::standin {
namespace {

QByteArray Document(const Record& rootFields, const QList<Record>& rows)
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    const auto startElement = [&](const QString& element, const Record& fields) {
        writer.writeStartElement(element);
        for (const auto& [name, value] : fields)
            writer.writeAttribute(name, value);
    };
    writer.writeStartDocument();
    startElement("Reply", rootFields);
    for (const Record& row : rows) {
        startElement("Row", row);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    return document;
}

// The faults are made from a success, to catch a client that reads on past the damage.
Reply Success()
{
    return Reply::Fields({{"result", "success"}, {"Authenticated", "true"}, {"Session_Key", "0"}});
}

} // namespace

Reply Reply::Fields(const Record& fields)
{
    return Text(Document(fields, {}));
}

Reply Reply::Rows(const QList<Record>& rows)
{
    return Text(Document({}, rows));
}

Reply Reply::HttpError(int status)
{
    return {.status = status, .body = Success().body};
}

Reply Reply::BrokenXML()
{
    return Text(Success().body.replace("/>", "><Row>"));
}

Reply Reply::BrokenDeflate()
{
    Reply reply = Success().Deflated();
    reply.body.chop(2);
    return reply;
}

Reply Reply::CutShort()
{
    // Padded, so that the half that does arrive is a whole document.
    const QByteArray document = Success().body;
    return {.body = document.leftJustified(2 * document.size()), .delivery = Delivery::Half};
}

Reply Reply::Deflated() const
{
    constexpr qsizetype kLengthPrefix = 4; // what qCompress puts before the zlib stream
    Reply reply = *this;
    reply.body = qCompress(body).mid(kLengthPrefix);
    reply.isDeflated = true;
    return reply;
}

QByteArray Reply::Bytes() const
{
    if (delivery == Delivery::Close || delivery == Delivery::Hang)
        return {};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " Stand-in\r\n";
    head += "Content-Type: text/xml; charset=utf-8\r\nConnection: close\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (isDeflated)
        head += "Content-Encoding: deflate\r\n";
    return head + "\r\n" + (delivery == Delivery::Half ? body.left(body.size() / 2) : body);
}

} // namespace duzo::standin
