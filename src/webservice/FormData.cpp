#include "webservice/FormData.h"

#include "webservice/Compression.h"
#include "webservice/EasyXML.h"

#include <QStringList>

namespace duzo::webservice {
namespace {

constexpr qsizetype kLongestLoggedValue = 200;

QString LoggedValue(const FormField& field)
{
    if (field.name.contains("Password", Qt::CaseInsensitive) ||
        field.name.contains("Session_Key", Qt::CaseInsensitive))
        return "********";
    const QByteArray& bytes = field.value.Bytes();
    if (bytes.size() > kLongestLoggedValue)
        return QString("(%1 bytes)").arg(bytes.size());
    return QString::fromUtf8(bytes);
}

} // namespace

FormValue::FormValue(const EasyXML& recordSet) : FormValue(Base64Encode(CompressString(recordSet.XML()))) {}

QByteArray BuildFormData(const FormFields& fields)
{
    QByteArray data;
    for (const auto& [name, value] : fields) {
        data.append(name.toUtf8().toPercentEncoding()).append('=');
        data.append(value.Bytes().toPercentEncoding()).append('&');
    }
    return data;
}

QString DescribeFormData(const FormFields& fields)
{
    QStringList parts;
    for (const FormField& field : fields)
        parts.append(field.name + '=' + LoggedValue(field));
    return parts.join(", ");
}

QByteArray Base64Encode(const QByteArray& bytes)
{
    return bytes.toBase64();
}

} // namespace duzo::webservice
