#include "import/ForeignValues.h"

#include "platform/values/Decimal.h"
#include "platform/values/Text.h"

#include <cmath>

namespace duzo::importing {
namespace {

constexpr int kTypeMismatch = 13;

/// The day on which a time without a date is kept.
const QDate kDayOfBareTimes(1899, 12, 30);

template <class T>
T Required(const std::optional<T>& result, const Value& value, const char* wanted)
{
    if (!result)
        throw UnfitValue(value, wanted);
    return *result;
}

bool IsBlank(const Value& value)
{
    const auto* text = std::get_if<QString>(&value.Raw());
    return value.IsNull() || (text && Trim(*text).isEmpty());
}

std::optional<double> RealOf(const Value& value)
{
    bool isNumber = false;
    const double number = value.Text().toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// Its digits, with an exponent written out.
QString PlainNumber(const Value& value)
{
    const QString text = Trim(value.Text());
    const auto number = text.contains(u'e', Qt::CaseInsensitive) ? RealOf(value) : std::nullopt;
    return number ? QString::number(*number, 'f', 12) : text;
}

std::optional<DateTime> MomentOf(const Value& value)
{
    const QString text = Trim(value.Text());
    for (const QString& form : {text, QString(text + ":00")}) {
        if (const DateTime moment = DateTime::FromStoredText(form); !moment.IsNull())
            return moment;
    }
    const QTime time = text.contains(u':') ? QTime::fromString(text, Qt::ISODate) : QTime();
    return time.isValid() ? std::optional(DateTime{kDayOfBareTimes, time}) : std::nullopt;
}

} // namespace

UnfitValue::UnfitValue(const Value& value, const QString& wanted)
    : Failure(QString("\"%1\" is not %2").arg(value.Text(), wanted), kTypeMismatch)
{}

bool IsNumeric(const Value& value)
{
    return RealOf(value).has_value();
}

std::optional<std::int64_t> ScaledNumberOf(const Value& value, int places)
{
    return decimal::Parse(PlainNumber(value), places);
}

Money AmountOf(const Value& value)
{
    return IsBlank(value) ? Money() : Required(Money::FromPlainText(PlainNumber(value)), value, "an amount");
}

std::int64_t IntegerOf(const Value& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value.Raw()))
        return *integer;
    return IsBlank(value) ? 0 : Required(WholeNumberOf(value), value, "a number");
}

bool FlagOf(const Value& value)
{
    const QString word = Trim(value.Text()).toLower();
    if (word == "true" || word == "false")
        return word == "true";
    return Required(WholeNumberOf(value), value, "true or false") != 0;
}

Value ConvertValue(const Value& value, schema::Type type)
{
    using enum schema::Type;
    if (type != Text && IsBlank(value))
        return type == YesNo ? SQLValue(false) : Value();

    switch (type) {
    case PrimaryKey:
    case Link:
    case Integer:
        return SQLValue(IntegerOf(value));
    case Real:
        return SQLValue(Required(RealOf(value), value, "a number"));
    case Amount:
        return SQLValue(AmountOf(value));
    case Rate:
        return SQLValue(Required(TaxRate::FromFraction(PlainNumber(value)), value, "a rate"));
    case YesNo:
        return SQLValue(FlagOf(value));
    case Date:
        return SQLValue(Required(MomentOf(value), value, "a date"));
    case Text:
        break;
    }
    return SQLValue(value.Text());
}

} // namespace duzo::importing
