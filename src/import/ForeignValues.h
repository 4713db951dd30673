#pragma once

#include "core/Schema.h"
#include "platform/sql/Value.h"
#include "platform/values/Failure.h"

// A foreign value comes from another program's file or from the server. It means what it says, whatever
// holds it: 55, 55.0 and "55.00" are all fifty-five dollars, and a date is written as in ISO 8601.

namespace duzo::importing {

/// A foreign value cannot be read as what its place needs. Only its own row is lost by that.
class UnfitValue : public Failure {
public:
    UnfitValue(const Value& value, const QString& wanted);
};

bool IsNumeric(const Value& value);
/// As a count of 10^-places, rounded half to even; nothing for NULL and for what is no number.
std::optional<std::int64_t> ScaledNumberOf(const Value& value, int places);
inline std::optional<std::int64_t> WholeNumberOf(const Value& value)
{
    return ScaledNumberOf(value, 0);
}

// These throw UnfitValue.

/// NULL counts as 0.
Money AmountOf(const Value& value);
std::int64_t IntegerOf(const Value& value);
/// "true" or "false" in any case, or a number.
bool FlagOf(const Value& value);

/// As a column of that type stores it. An empty text is NULL, and NULL is "no" for a yes/no column.
Value ConvertValue(const Value& value, schema::Type type);

} // namespace duzo::importing
