#include "platform/values/Dates.h"

#include <algorithm>

namespace duzo {
namespace {

constexpr qsizetype kDayLength = 10;
constexpr qsizetype kFullLength = 19;

// Reading and writing by hand: a report does this for every row, and Qt's patterns are slow.
int ReadDigits(QStringView text, int from, int count)
{
    int number = 0;
    for (const QChar c : text.mid(from, count)) {
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

void WriteDigits(QChar* end, int number)
{
    for (; number > 0; number /= 10)
        *--end = QChar(u'0' + number % 10);
}

} // namespace

DateTime DateTime::FromStoredText(QStringView text)
{
    if (text.size() < kDayLength || text[4] != u'-' || text[7] != u'-')
        return {};
    const int year = ReadDigits(text, 0, 4);
    const QDate day(year, ReadDigits(text, 5, 2), ReadDigits(text, 8, 2));
    if (year < 1 || !day.isValid())
        return {};
    if (text.size() == kDayLength)
        return {day};
    if (text.size() < kFullLength)
        return {};
    const QTime time(ReadDigits(text, 11, 2), ReadDigits(text, 14, 2), ReadDigits(text, 17, 2));
    return time.isValid() ? DateTime{day, time} : DateTime{};
}

QString DateTime::StoredText() const
{
    if (IsNull())
        return {};
    // Texts must sort as their dates do, so a day beyond four-digit years becomes the nearest within.
    static const QDate first(1, 1, 1);
    static const QDate last(9999, 12, 31);
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    std::clamp(day, first, last).getDate(&year, &month, &dayOfMonth);

    QString text = QStringLiteral("0000-00-00 00:00:00");
    QChar* start = text.data();
    WriteDigits(start + 4, year);
    WriteDigits(start + 7, month);
    WriteDigits(start + 10, dayOfMonth);
    WriteDigits(start + 13, time.hour());
    WriteDigits(start + 16, time.minute());
    WriteDigits(start + 19, time.second());
    return text;
}

std::strong_ordering DateTime::operator<=>(const DateTime& other) const
{
    if (day != other.day)
        return day.toJulianDay() <=> other.day.toJulianDay();
    return time.msecsSinceStartOfDay() <=> other.time.msecsSinceStartOfDay();
}

DateRange MonthOf(QDate day)
{
    const QDate first(day.year(), day.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

} // namespace duzo
