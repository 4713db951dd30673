#include "platform/sql/Value.h"

#include <algorithm>
#include <cmath>

namespace duzo {
namespace {

constexpr char16_t kLastControlCharacter = 20;

QString WithPlainLineBreaks(QString text)
{
    if (text.contains(u'\r'))
        text.replace("\r\n", "\n").replace(u'\r', u'\n');
    return text;
}

bool IsControl(QChar c)
{
    return c.unicode() <= kLastControlCharacter;
}

} // namespace

QString Value::Text() const
{
    if (const auto* text = std::get_if<QString>(&mStored))
        return WithPlainLineBreaks(*text);
    if (const auto* integer = std::get_if<std::int64_t>(&mStored))
        return QString::number(*integer);
    if (const auto* real = std::get_if<double>(&mStored))
        return QString::number(*real, 'g', 15);
    return {};
}

std::int64_t Value::Integer() const
{
    if (const auto* integer = std::get_if<std::int64_t>(&mStored))
        return *integer;
    if (const auto* real = std::get_if<double>(&mStored))
        return std::llround(*real);
    return Text().toLongLong();
}

double Value::Real() const
{
    if (const auto* real = std::get_if<double>(&mStored))
        return *real;
    return Text().toDouble();
}

DateTime Value::Moment() const
{
    const auto* text = std::get_if<QString>(&mStored);
    return text ? DateTime::FromStoredText(*text) : DateTime{};
}

Value SQL(const QString& text)
{
    if (std::ranges::none_of(text, IsControl))
        return Value(text);
    QString clean = WithPlainLineBreaks(text);
    for (QChar& c : clean) {
        if (IsControl(c) && c != u'\n')
            c = u' ';
    }
    return Value(clean.replace("\n", "\r\n"));
}

Value SQLValue(const QString& text)
{
    return text.isEmpty() ? Value() : SQL(text);
}

Value SQLValue(const DateTime& moment)
{
    return moment.IsNull() ? Value() : Value(moment.StoredText());
}

} // namespace duzo
