#include "platform/values/Formats.h"

#include <QDateTime>
#include <QRegularExpression>

namespace duzo {
namespace {

/// What the formats need of a locale, worked out once.
struct Region {
    explicit Region(const QLocale& chosen);

    QLocale locale;
    QLocale names; ///< of months and days
    QString currencyPrefix;
    QString currencySuffix;
    QString shortDate;
    QStringList shortMonths;
};

Region::Region(const QLocale& chosen)
    : locale(chosen),
      // Some English locales shorten September to "Sept" and July not at all; columns want three letters.
      names(chosen.language() == QLocale::English ? QLocale::c() : chosen)
{
    const QString one = locale.toString(1);
    const QString sample = locale.toCurrencyString(1);
    currencyPrefix = sample.left(sample.indexOf(one));
    currencySuffix = sample.mid(currencyPrefix.size() + one.size());

    shortDate = locale.dateFormat(QLocale::ShortFormat);
    shortDate.replace(QRegularExpression("d+"), "dd");
    shortDate.replace(QRegularExpression("M+"), "MM");
    shortDate.replace(QRegularExpression("y+"), "yyyy");

    for (int month = 1; month <= 12; ++month)
        shortMonths << names.monthName(month, QLocale::ShortFormat);
}

QLocale SystemLocale()
{
    const QLocale system(QLocale::system().name());
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::Australia) : system;
}

Region& CurrentRegion()
{
    static Region region(SystemLocale());
    return region;
}

QString TwoDigits(qint64 number)
{
    return QString::number(number).rightJustified(2, u'0');
}

enum class Style { Plain, Currency };

QString Format(Money amount, Style style)
{
    const Region& region = CurrentRegion();
    const qint64 cents = amount.RoundedHalfAwayFromZero().Units() / Money::kUnitsPerCent;
    const qint64 whole = qAbs(cents) / 100;
    const QString fraction = region.locale.decimalPoint() + TwoDigits(qAbs(cents) % 100);
    const QString text = style == Style::Plain ? QString::number(whole) + fraction
                                               : region.currencyPrefix + region.locale.toString(whole) +
                                                     fraction + region.currencySuffix;
    return cents < 0 ? u'-' + text : text;
}

/// Takes the group separators out. They must stand between groups: "12,50" is a slip, not 1250.
bool RemoveGrouping(QString& number, const QLocale& locale)
{
    const QString separator = locale.groupSeparator();
    const auto last = number.lastIndexOf(separator);
    if (last < 0)
        return true;
    const auto point = number.indexOf(locale.decimalPoint());
    const auto wholeEnd = point < 0 ? number.size() : point;
    const bool grouped = wholeEnd - last - separator.size() == 3;
    number.remove(separator);
    return grouped;
}

int MonthNamed(const QString& name)
{
    for (int month = 1; month <= 12; ++month) {
        if (CurrentRegion().names.monthName(month).startsWith(name, Qt::CaseInsensitive))
            return month;
    }
    return 0;
}

int FullYear(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() == 2)
        return year + (year < 70 ? 2000 : 1900);
    return digits.size() == 4 ? year : 0;
}

} // namespace

const QLocale& UserLocale()
{
    return CurrentRegion().locale;
}

void SetUserLocale(const QLocale& locale)
{
    CurrentRegion() = Region(locale);
}

QString FormatCurrency(Money amount)
{
    return Format(amount, Style::Currency);
}

QString FormatAmount(Money amount)
{
    return Format(amount, Style::Plain);
}

std::optional<Money> ParseCurrency(const QString& text)
{
    const QLocale& locale = UserLocale();
    QString number = text.trimmed();
    if (number.startsWith(u'(') && number.endsWith(u')'))
        number = u'-' + number.mid(1, number.size() - 2);
    number = number.remove(locale.currencySymbol()).trimmed();
    if (number.startsWith(u'-'))
        number = u'-' + number.mid(1).trimmed();
    if (!RemoveGrouping(number, locale))
        return std::nullopt;
    return Money::FromPlainText(number.replace(locale.decimalPoint(), "."));
}

QString FormatDate(QDate day)
{
    if (!day.isValid())
        return {};
    return TwoDigits(day.day()) + u'-' + CurrentRegion().shortMonths[day.month() - 1] + u'-' +
           QString::number(day.year());
}

QString FormatDayAndDate(QDate day)
{
    if (!day.isValid())
        return {};
    return CurrentRegion().names.dayName(day.dayOfWeek(), QLocale::ShortFormat) + u' ' + FormatDate(day);
}

QString FormatShortDate(QDate day)
{
    return FormatDate(day, CurrentRegion().shortDate);
}

QString FormatDate(QDate day, const QString& pattern)
{
    return CurrentRegion().names.toString(day, pattern);
}

QString FormatDateTime(const DateTime& moment, const QString& pattern)
{
    return CurrentRegion().names.toString(QDateTime(moment.day, moment.time, Qt::UTC), pattern);
}

QDate ParseDate(const QString& text)
{
    static const QRegularExpression separators("[\\s/.,-]+");
    QStringList fields = text.split(separators, Qt::SkipEmptyParts);
    if (fields.size() == 4 && fields[0][0].isLetter())
        fields.removeFirst(); // the day of the week
    if (fields.size() != 3)
        return {};

    if (fields[1][0].isLetter())
        return {FullYear(fields[2]), MonthNamed(fields[1]), fields[0].toInt()};
    const QString& regional = CurrentRegion().shortDate;
    if (fields[0].size() == 4 || regional.startsWith(u'y'))
        return {FullYear(fields[0]), fields[1].toInt(), fields[2].toInt()};
    const int month = regional.startsWith(u'M') ? 0 : 1;
    return {FullYear(fields[2]), fields[month].toInt(), fields[1 - month].toInt()};
}

} // namespace duzo
