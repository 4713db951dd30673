#pragma once

#include <QDate>
#include <QString>

#include <compare>

namespace duzo {

// A day is a QDate; a null QDate is "no date", and is stored as NULL.

/// A reading of the wall clock. It has no time zone, so no hour is ever missing or doubled.
struct DateTime {
    QDate day;
    QTime time{0, 0};

    bool IsNull() const { return !day.isValid(); }

    /// The stored form, "2025-03-04 13:05:00". Reading also takes a bare day, and a "T" for the blank;
    /// anything else gives a null value.
    static DateTime FromStoredText(QStringView text);
    QString StoredText() const;

    bool operator==(const DateTime&) const = default;
    std::strong_ordering operator<=>(const DateTime& other) const;
};

/// The last second of a day: the upper bound of a range in SQL.
inline DateTime EndOfDay(QDate day)
{
    return {day, QTime(23, 59, 59)};
}

/// Whole days, the first and the last included.
struct DateRange {
    QDate from;
    QDate to;

    bool operator==(const DateRange&) const = default;
};

/// The calendar month in which a day lies.
DateRange MonthOf(QDate day);

} // namespace duzo
