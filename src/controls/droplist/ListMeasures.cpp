#include "controls/droplist/ListMeasures.h"

#include "controls/component/Conventions.h"
#include "platform/values/Failure.h"

#include <QRegularExpression>

namespace duzo::controls {
namespace {

double TwipsPer(const QString& unit)
{
    constexpr double inch = 1440;
    if (unit == "in")
        return inch;
    return unit == "cm" ? inch / 2.54 : inch / 72;
}

} // namespace

std::optional<int> ParseLength(const QString& text)
{
    static const QRegularExpression length(R"(^(\d{1,5}(?:\.\d+)?) *(pt|cm|in)?$)");

    const QString written = text.trimmed().toLower();
    if (written.isEmpty())
        return std::nullopt;
    const auto match = length.match(written);
    if (!match.hasMatch())
        throw Failure(QString("\"%1\" is not a width.").arg(text.trimmed()));
    return ToPixels(qRound(match.captured(1).toDouble() * TwipsPer(match.captured(2))));
}

std::vector<std::optional<int>> ParseLengths(const QString& text)
{
    std::vector<std::optional<int>> lengths;
    for (const QString& part : text.split(';'))
        lengths.push_back(ParseLength(part));
    return lengths;
}

} // namespace duzo::controls
