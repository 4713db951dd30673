#pragma once

#include "platform/values/Dates.h"
#include "platform/values/Key.h"
#include "platform/values/Money.h"

#include <ostream>

// How values read in the message of a failed test.

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QDate& day, std::ostream* out)
{
    *out << (day.isValid() ? day.toString(Qt::ISODate) : "no date");
}

namespace duzo {

inline void PrintTo(const DateTime& moment, std::ostream* out)
{
    *out << (moment.IsNull() ? "no date" : moment.StoredText());
}

inline void PrintTo(const Money& amount, std::ostream* out)
{
    *out << '$' << amount.PlainText();
}

template <class Tag>
void PrintTo(const Key<Tag>& key, std::ostream* out)
{
    *out << '#' << key.Number();
}

} // namespace duzo
