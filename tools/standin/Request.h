#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace duzo::standin {

/// Names with their values, in order: the fields of a request, or of one row of a reply.
using Record = QList<std::pair<QString, QString>>;

/// A call of a web method, as the server received it.
struct Request {
    QString method; ///< "Service/Method", as in "Sessions/Log_In"
    Record fields;

    /// The empty text when there is no such field.
    QString Field(const QString& name) const;
    /// The bytes of a field that holds Base64 text.
    QByteArray File(const QString& name) const;
};

/// Reads an HTTP request. Nothing while it is still incomplete.
std::optional<Request> ParseRequest(const QByteArray& received);

} // namespace duzo::standin
