#pragma once

#include "platform/values/Dates.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <concepts>

namespace duzo::webservice {

class EasyXML;

/// A value as it travels to the server, before URL encoding.
class FormValue {
public:
    FormValue(const QString& text) : mBytes(text.toUtf8()) {}
    FormValue(const char* text) : mBytes(text) {}
    /// Text that is in UTF-8 already, such as the result of `Base64Encode`.
    FormValue(QByteArray text) : mBytes(std::move(text)) {}
    FormValue(bool value) : mBytes(value ? "true" : "false") {}
    FormValue(std::signed_integral auto number) : mBytes(QByteArray::number(qint64{number})) {}
    FormValue(const DateTime& moment) : FormValue(moment.StoredText()) {}
    /// A record set travels packed, as Base64 text.
    FormValue(const EasyXML& recordSet);

    const QByteArray& Bytes() const { return mBytes; }

private:
    QByteArray mBytes;
};

struct FormField {
    QString name;
    FormValue value;
};

/// The arguments of a web method, in order: {{"Current_Only", true}, {"Service_Group_ID", ""}}.
using FormFields = QList<FormField>;

/// The body of a request: "name=value&" for each field, with both parts URL-encoded.
QByteArray BuildFormData(const FormFields& fields);

/// The fields as the log shows them: without passwords and session keys, and long values by size.
QString DescribeFormData(const FormFields& fields);

/// Standard Base64 text, filled up with "=" and without line breaks.
QByteArray Base64Encode(const QByteArray& bytes);

} // namespace duzo::webservice
