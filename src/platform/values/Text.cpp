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

namespace {

constexpr qsizetype kLongestFileName = 255;

QString WithoutDotsAndBlanksAtTheEnd(QString name)
{
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    return name;
}

/// The names that Windows takes for a device in any folder, whatever their ending.
bool IsDeviceName(QStringView base)
{
    static const QRegularExpression device("^(CON|PRN|AUX|NUL|COM[0-9¹²³]|LPT[0-9¹²³])$",
                                           QRegularExpression::CaseInsensitiveOption);
    while (base.endsWith(u' '))
        base.chop(1);
    return device.match(base.toString()).hasMatch();
}

bool FitsAsFileName(const QString& name)
{
    return name.size() <= kLongestFileName && name.toUtf8().size() <= kLongestFileName;
}

} // namespace

QString LegalFileName(const QString& name)
{
    static const QRegularExpression refused(R"([<>:"/\\|?*\x00-\x1f])");
    QString legal = WithoutDotsAndBlanksAtTheEnd(QString(name).replace(refused, "_"));
    if (legal.isEmpty())
        return "_";

    const qsizetype dot = legal.indexOf(u'.');
    if (IsDeviceName(QStringView(legal).left(dot < 0 ? legal.size() : dot)))
        legal.insert(dot < 0 ? legal.size() : dot, u'_');

    if (FitsAsFileName(legal))
        return legal;
    const qsizetype lastDot = legal.lastIndexOf(u'.');
    const QString ending = lastDot > 0 && legal.size() - lastDot <= 16 ? legal.sliced(lastDot) : QString();
    QString base = legal.chopped(ending.size());
    while (!base.isEmpty() && (base.back().isHighSurrogate() || !FitsAsFileName(base + ending)))
        base.chop(1);
    return WithoutDotsAndBlanksAtTheEnd(base + ending);
}

} // namespace duzo
