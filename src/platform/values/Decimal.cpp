#include "platform/values/Decimal.h"

#include "platform/values/Failure.h"

#include <algorithm>
#include <limits>

namespace duzo::decimal {
namespace {

__extension__ using Wide = __int128;

// Keeps any sum of typed amounts far inside 64 bits.
constexpr int kMostWholeDigits = 10;

bool AllDigits(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool RoundsUp(QStringView droppedDigits, bool keptIsOdd)
{
    if (droppedDigits.isEmpty() || droppedDigits[0] < u'5')
        return false;
    const bool exactlyHalf = droppedDigits[0] == u'5' &&
                             std::ranges::all_of(droppedDigits.mid(1), [](QChar c) { return c == u'0'; });
    return !exactlyHalf || keptIsOdd;
}

} // namespace

std::int64_t ScaleHalfEven(std::int64_t value, std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0)
        throw Failure("Division by zero", 11);
    const Wide product = Wide{value} * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const Wide dividend = product < 0 ? -product : product;
    const Wide divisor = denominator < 0 ? -Wide{denominator} : Wide{denominator};

    Wide quotient = dividend / divisor;
    const Wide twiceTheRest = dividend % divisor * 2;
    if (twiceTheRest > divisor || (twiceTheRest == divisor && quotient % 2 == 1))
        ++quotient;
    if (quotient > std::numeric_limits<std::int64_t>::max())
        throw Failure("Overflow", 6);
    return static_cast<std::int64_t>(negative ? -quotient : quotient);
}

std::optional<std::int64_t> Parse(QStringView text, int places)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    const auto point = text.indexOf(u'.');
    QStringView whole = point < 0 ? text : text.left(point);
    const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    if ((whole.isEmpty() && fraction.isEmpty()) || !AllDigits(whole) || !AllDigits(fraction))
        return std::nullopt;
    while (whole.startsWith(u'0'))
        whole = whole.mid(1);
    if (whole.size() > kMostWholeDigits)
        return std::nullopt;

    std::int64_t scaled = whole.isEmpty() ? 0 : whole.toLongLong();
    for (int place = 0; place < places; ++place)
        scaled = scaled * 10 + (place < fraction.size() ? fraction[place].digitValue() : 0);
    if (fraction.size() > places && RoundsUp(fraction.mid(places), scaled % 2 == 1))
        ++scaled;
    return negative ? -scaled : scaled;
}

QString ToText(std::int64_t scaled, int places)
{
    QString text = QString::number(scaled).remove(u'-').rightJustified(places + 1, u'0');
    text.insert(text.size() - places, u'.');
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return scaled < 0 ? "-" + text : text;
}

} // namespace duzo::decimal
