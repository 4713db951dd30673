#pragma once

#include <QRegularExpression>
#include <QString>

#include <gmock/gmock.h>

#include <string>

namespace duzo {

inline QString TextOf(const QString& text)
{
    return text;
}

inline QString TextOf(const std::string& text)
{
    return QString::fromStdString(text);
}

/// A text in which a regular expression finds a match, in one syntax on every system, where a dot matches
/// a line break too. GoogleTest's own on Windows knows no classes such as [A-Z] and no groups, and its dot
/// stops at a line's end.
MATCHER_P(ContainsPattern, pattern, "contains the pattern " + std::string(pattern))
{
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
        .match(TextOf(arg))
        .hasMatch();
}

} // namespace duzo
