#pragma once

#include "platform/values/Dates.h"
#include "platform/values/Money.h"

#include <QLocale>

namespace duzo {

/// The locale of all that a person reads and types: the user's, or Australian English where none is set.
const QLocale& UserLocale();
void SetUserLocale(const QLocale& locale);

/// "$1,234.50", "-$3.00".
QString FormatCurrency(Money amount);
/// No amount gives an empty text.
inline QString FormatCurrency(const std::optional<Money>& amount)
{
    return amount ? FormatCurrency(*amount) : QString();
}
/// "1234.50".
QString FormatAmount(Money amount);

/// Reads an amount as shown or typed: with or without the currency symbol and digit grouping,
/// negative by a sign or by brackets.
std::optional<Money> ParseCurrency(const QString& text);

// No date gives an empty text in all of these.

/// "04-Mar-2025", the form of lists and documents.
QString FormatDate(QDate day);
/// "Tue 04-Mar-2025".
QString FormatDayAndDate(QDate day);
/// The regional short date, with a full year: "04/03/2025".
QString FormatShortDate(QDate day);
/// Any other form, by a Qt pattern: FormatDate(day, "dddd MMMM dd, yyyy").
QString FormatDate(QDate day, const QString& pattern);
QString FormatDateTime(const DateTime& moment, const QString& pattern);

/// Reads a date as shown or typed: "4/3/25" in the regional order, "04-Mar-2025" or "2025-03-04".
/// A null date when the text is none of these.
QDate ParseDate(const QString& text);

} // namespace duzo
