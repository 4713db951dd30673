#include "platform/values/Text.h"

#include <QRegularExpression>

namespace duzo {

QString Trim(const QString& text)
{
    QStringView rest(text);
    while (rest.startsWith(u' '))
        rest = rest.mid(1);
    while (rest.endsWith(u' '))
        rest.chop(1);
    return rest.size() == text.size() ? text : rest.toString();
}

QString JoinNonEmpty(QStringList parts, const QString& separator)
{
    parts.removeAll(QString());
    return parts.join(separator);
}

std::optional<std::int64_t> ParseWholeNumber(const QString& text)
{
    bool isNumber = false;
    const std::int64_t number = text.toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::int64_t LeadingNumber(const QString& text)
{
    static const QRegularExpression start("^\\s*[+-]?[0-9]+");
    return start.match(text).captured().toLongLong();
}

QString CleanFileName(QString text)
{
    static const QRegularExpression blanked("\\r\\n|[?\\x00-\\x1f]");
    static const QRegularExpression removed("[:/\\\\*|<>.]");
    return text.replace(blanked, " ").remove(removed).replace(u'%', u'-');
}

} // namespace duzo
