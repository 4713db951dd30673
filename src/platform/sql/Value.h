#pragma once

#include "platform/values/Dates.h"
#include "platform/values/Key.h"
#include "platform/values/Money.h"
#include "platform/values/TaxRate.h"

#include <variant>

namespace duzo {

/// One value as the database holds it. NULL reads as nothing of the type asked for: an empty text, 0,
/// false, no date, no key. Ask for an optional, or IsNull, where the difference matters.
class Value {
public:
    using Stored = std::variant<std::monostate, std::int64_t, double, QString>;

    Value() = default;
    explicit Value(Stored stored) : mStored(std::move(stored)) {}

    const Stored& Raw() const { return mStored; }
    bool IsNull() const { return std::holds_alternative<std::monostate>(mStored); }

    /// With "\n" for each line break, however it was stored.
    QString Text() const;
    std::int64_t Integer() const;
    double Real() const;
    bool Flag() const { return Integer() != 0; }
    Money Amount() const { return Money::FromUnits(Integer()); }
    DateTime Moment() const;
    QDate Date() const { return Moment().day; }

    /// Any of the above by its type, a key, a TaxRate, or an optional of one: As<ClientID>().
    template <class T>
    T As() const
    {
        if constexpr (kIsKey<T>)
            return T(Integer());
        else if constexpr (std::is_same_v<T, QString>)
            return Text();
        else if constexpr (std::is_same_v<T, bool>)
            return Flag();
        else if constexpr (std::is_integral_v<T>)
            return static_cast<T>(Integer());
        else if constexpr (std::is_same_v<T, double>)
            return Real();
        else if constexpr (std::is_same_v<T, Money>)
            return Amount();
        else if constexpr (std::is_same_v<T, QDate>)
            return Date();
        else if constexpr (std::is_same_v<T, DateTime>)
            return Moment();
        else if constexpr (std::is_same_v<T, TaxRate>)
            return TaxRate::FromFraction(Text()).value_or(TaxRate());
        else
            return IsNull() ? T() : T(As<typename T::value_type>());
    }

    bool operator==(const Value&) const = default;

private:
    Stored mStored;
};

template <class T>
T IfNull(const Value& value, T otherwise)
{
    return value.IsNull() ? otherwise : value.As<T>();
}
inline QString IfNull(const Value& value, const char* otherwise)
{
    return IfNull(value, QString(otherwise));
}

// SQLValue converts a value for binding; every argument of a statement goes through it.

/// An empty text becomes NULL, control characters become blanks, and line breaks CR LF.
Value SQLValue(const QString& text);
inline Value SQLValue(const char* text)
{
    return SQLValue(QString(text));
}
/// As SQLValue, but an empty text stays an empty text.
Value SQL(const QString& text);

Value SQLValue(const DateTime& moment);
inline Value SQLValue(QDate day)
{
    return SQLValue(DateTime{day});
}
inline Value SQLValue(Money amount)
{
    return Value(amount.Units());
}
inline Value SQLValue(TaxRate rate)
{
    return Value(rate.FractionText());
}
inline Value SQLValue(std::integral auto number)
{
    return Value(static_cast<std::int64_t>(number));
}
inline Value SQLValue(std::floating_point auto number)
{
    return Value(static_cast<double>(number));
}
/// A key is bound as its number, 0 included; see NullIfNone.
template <class Tag>
Value SQLValue(Key<Tag> key)
{
    return Value(key.Number());
}
inline Value SQLValue(Value value)
{
    return value;
}
inline Value SQLValue(std::nullopt_t)
{
    return {};
}
template <class T>
Value SQLValue(const std::optional<T>& value)
{
    return value ? SQLValue(*value) : Value();
}

/// For a link column: the key, or NULL when it names no row.
template <class Tag>
Value NullIfNone(Key<Tag> key)
{
    return key ? SQLValue(key) : Value();
}

} // namespace duzo
