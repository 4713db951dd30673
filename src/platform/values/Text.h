#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace duzo {

/// Without leading and trailing blanks. Tabs and line breaks stay.
QString Trim(const QString& text);

/// Equal, whatever the letter case.
inline bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// The parts that are not empty, with a separator between them.
QString JoinNonEmpty(QStringList parts, const QString& separator);

/// A text that is a whole number and nothing else, but for blanks round it.
std::optional<std::int64_t> ParseWholeNumber(const QString& text);

/// The whole number with which a text begins: 12 for "12A", 0 for "A12".
std::int64_t LeadingNumber(const QString& text);

/// A text made fit to stand in a file name. It cannot name another folder.
QString CleanFileName(QString text);

/// A file name that every system takes, the same on each: "_" for the characters that Windows refuses, no dot
/// or blank at its end, "_" after a device name such as "CON" or "com1", and no more than 255 characters (and
/// bytes), of which the ending is kept. It cannot name another folder.
QString LegalFileName(const QString& name);

} // namespace duzo
